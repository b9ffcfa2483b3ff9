#include "analysis/measured_sweep.h"

#include <cmath>
#include <cstdio>

#include "analysis/figure_numbers.h"
#include "analysis/reflection.h"

namespace qz {
namespace {

std::string ohmText(double ohm) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", ohm);
  return std::string(text) + " ohms";
}

// A Touchstone file gives S11 to 9 significant digits, so the impedance made
// from it holds about as many: rounded there, to the size of the whole
// impedance, it reads as the analyser's numbers do (a reactance of -2e-13 at
// resonance is 0), not as the noise of the arithmetic that made it.
constexpr int measuredDigits = 9;

Impedance roundedToMeasuredDigits(const Impedance& z) {
  const double size = std::hypot(z.resistanceOhm, z.reactanceOhm);
  if (!(size > 0) || !std::isfinite(size)) return z;
  const double quantum = std::pow(10.0, std::floor(std::log10(size)) - (measuredDigits - 1));
  const auto round = [&](double value) { return withoutBinaryNoise(std::nearbyint(value / quantum) * quantum) + 0.0; };
  return {round(z.resistanceOhm), round(z.reactanceOhm)};
}

}  // namespace

std::string renormalisedWarning(double fileReferenceOhm, double lineImpedanceOhm) {
  return "S11 taken against " + ohmText(fileReferenceOhm) + ", renormalised to the line's " + ohmText(lineImpedanceOhm);
}

FileFigures measuredSweep(std::string file, const touchstone::TouchstoneData& data, double lineImpedanceOhm) {
  FileFigures sweep;
  sweep.kind = EntryKind::Measured;
  sweep.file = std::move(file);
  sweep.lineImpedanceOhm = lineImpedanceOhm;
  for (std::size_t i = 0; i < data.frequenciesMhz.size() && i < data.s11.size(); ++i) {
    FrequencyFigures frequency;
    frequency.frequencyMhz = data.frequenciesMhz[i];
    // The load's impedance is the same against any reference; its SWR is then
    // taken on the line, which renormalises it.
    const std::optional<Impedance> impedance = impedanceOf(data.s11[i], data.referenceOhm);
    if (impedance) frequency.impedance = roundedToMeasuredDigits(*impedance);
    sweep.frequencies.push_back(std::move(frequency));
  }
  if (data.referenceOhm != lineImpedanceOhm) {
    sweep.warnings.push_back(renormalisedWarning(data.referenceOhm, lineImpedanceOhm));
  }
  finishSweep(sweep);
  return sweep;
}

}  // namespace qz
