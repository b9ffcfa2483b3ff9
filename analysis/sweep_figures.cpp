// A sweep entry: frequencies in rising order, each with its SWR, and the ranges
// where the SWR stays within 2 and 1.5; and a feed point alone, as a frequency of one.
#include <algorithm>

#include "analysis/file_figures.h"

namespace qz {
namespace {

constexpr double swrLimit2 = 2.0;
constexpr double swrLimit1p5 = 1.5;

}  // namespace

void finishSweep(FileFigures& sweep) {
  std::vector<SwrSample> samples;
  for (FrequencyFigures& frequency : sweep.frequencies) {
    frequency.swr.reset();
    if (frequency.impedance) frequency.swr = standingWaveRatio(*frequency.impedance, sweep.lineImpedanceOhm);
    if (frequency.frequencyMhz) samples.push_back({*frequency.frequencyMhz, frequency.swr});
  }
  sweep.swrWithin2 = rangesWithin(samples, swrLimit2);
  sweep.swrWithin1p5 = rangesWithin(samples, swrLimit1p5);
}

FrequencyFigures feedPointFigures(const Impedance& impedance, double lineImpedanceOhm) {
  FrequencyFigures feed;
  feed.impedance = impedance;
  feed.swr = standingWaveRatio(impedance, lineImpedanceOhm);
  return feed;
}

FileFigures plotSweep(const std::vector<NamedFigures>& files, double lineImpedanceOhm) {
  FileFigures sweep;
  sweep.kind = EntryKind::Sweep;
  sweep.lineImpedanceOhm = lineImpedanceOhm;
  if (!files.empty()) {
    sweep.file = files.front().file;
    sweep.title = files.front().figures.title;
    sweep.ground = files.front().figures.ground;
  }
  for (const NamedFigures& named : files) {
    FrequencyFigures frequency;
    frequency.file = named.file;
    frequency.frequencyMhz = named.figures.frequencyMhz;
    frequency.cuts = named.figures.cuts;
    frequency.warnings = named.figures.warnings;
    sweep.frequencies.push_back(std::move(frequency));
  }
  std::stable_sort(sweep.frequencies.begin(), sweep.frequencies.end(),
                   [](const FrequencyFigures& a, const FrequencyFigures& b) {
                     if (!a.frequencyMhz || !b.frequencyMhz) return a.frequencyMhz.has_value() && !b.frequencyMhz;
                     return *a.frequencyMhz < *b.frequencyMhz;
                   });
  finishSweep(sweep);
  return sweep;
}

}  // namespace qz
