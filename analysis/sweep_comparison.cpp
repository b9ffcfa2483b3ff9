#include "analysis/sweep_comparison.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "analysis/figure_numbers.h"
#include "analysis/resonances.h"

namespace qz {
namespace {

constexpr double percent = 100.0;
constexpr double hundredths = 100.0;

struct Span {
  double lowMhz = 0;
  double highMhz = 0;
};

std::optional<Span> spanOf(const FileFigures& sweep) {
  std::optional<Span> span;
  for (const FrequencyFigures& frequency : sweep.frequencies) {
    if (!frequency.frequencyMhz) continue;
    const double f = *frequency.frequencyMhz;
    if (!span) span = Span{f, f};
    span->lowMhz = std::min(span->lowMhz, f);
    span->highMhz = std::max(span->highMhz, f);
  }
  return span;
}

std::string spanText(const Span& span) {
  return fixedDecimals(span.lowMhz, 3) + " to " + fixedDecimals(span.highMhz, 3) + " MHz";
}

std::string signedText(double value, int decimals) {
  const std::string text = fixedDecimals(value, decimals);
  return text.front() == '-' || std::stod(text) == 0 ? text : "+" + text;
}

ResonanceShift shiftAgainst(double measuredMhz, const std::vector<double>& model) {
  ResonanceShift shift;
  shift.measuredMhz = measuredMhz;
  for (const double candidate : model) {
    if (!shift.modelMhz || std::fabs(candidate - measuredMhz) < std::fabs(*shift.modelMhz - measuredMhz)) {
      shift.modelMhz = candidate;
    }
  }
  if (shift.modelMhz) {
    shift.shiftMhz = reportedEdgeMhz(measuredMhz - *shift.modelMhz);  // both were rounded so
    if (*shift.modelMhz != 0) shift.shiftPercent = *shift.shiftMhz / *shift.modelMhz * percent;
  }
  return shift;
}

}  // namespace

SweepComparison compareSweeps(const FileFigures& model, const FileFigures& measured) {
  SweepComparison comparison;
  const std::optional<Span> modelSpan = spanOf(model), measuredSpan = spanOf(measured);
  comparison.overlaps = modelSpan && measuredSpan && measuredSpan->lowMhz <= modelSpan->highMhz &&
                        modelSpan->lowMhz <= measuredSpan->highMhz;
  if (!comparison.overlaps && modelSpan && measuredSpan) {
    comparison.warnings.push_back(measured.file + ": its " + spanText(*measuredSpan) + " do not overlap the model's " +
                                  spanText(*modelSpan));
  }
  comparison.measuredWithin2 = measured.swrWithin2;
  comparison.modelResonancesMhz = resonancesMhz(impedanceSamples(model));
  for (const double resonance : resonancesMhz(impedanceSamples(measured))) {
    comparison.resonances.push_back(shiftAgainst(resonance, comparison.modelResonancesMhz));
  }
  comparison.modelLeast = leastRatio(swrSamples(model));
  comparison.measuredLeast = leastRatio(swrSamples(measured));
  return comparison;
}

MeasuredFigures measuredFigures(FileFigures sweep, const std::vector<FileFigures>& entries) {
  MeasuredFigures figures{std::move(sweep), {}};
  if (figures.sweep.failed()) return figures;
  for (const FileFigures& entry : entries) {
    if (entry.kind != EntryKind::Nec || entry.failed()) continue;
    figures.models.push_back({entry.file, compareSweeps(entry, figures.sweep)});
  }
  return figures;
}

double reportedShiftPercent(double shiftPercent) {
  return withoutBinaryNoise(std::round(shiftPercent * hundredths) / hundredths);
}

std::string resonanceShiftText(const ResonanceShift& shift) {
  const std::string measured = fixedDecimals(shift.measuredMhz, 3) + " MHz measured";
  if (!shift.modelMhz) return "resonance " + measured + ", none in the model";
  std::string text = "resonance " + fixedDecimals(*shift.modelMhz, 3) + " MHz in the model, " + measured + ": " +
                     signedText(*shift.shiftMhz, 3) + " MHz";
  if (shift.shiftPercent) text += ", " + signedText(*shift.shiftPercent, 2) + " %";
  return text;
}

std::string leastSwrText(const SwrSample& least) {
  return "least SWR " + fixedDecimals(least.ratio.value_or(0), 2) + " at " + fixedDecimals(least.frequencyMhz, 3) +
         " MHz";
}

}  // namespace qz
