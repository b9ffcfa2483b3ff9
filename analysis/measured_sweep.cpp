#include "analysis/measured_sweep.h"

#include <cstdio>

#include "analysis/reflection.h"

namespace qz {
namespace {

std::string ohmText(double ohm) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", ohm);
  return std::string(text) + " ohms";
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
    frequency.impedance = impedanceOf(data.s11[i], data.referenceOhm);
    sweep.frequencies.push_back(std::move(frequency));
  }
  if (data.referenceOhm != lineImpedanceOhm) {
    sweep.warnings.push_back(renormalisedWarning(data.referenceOhm, lineImpedanceOhm));
  }
  finishSweep(sweep);
  return sweep;
}

}  // namespace qz
