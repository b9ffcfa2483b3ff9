#include "patternfiles/planner_pattern.h"

#include <algorithm>
#include <cstdlib>

#include <cmath>

#include "analysis/figure_numbers.h"

namespace qz::patternfiles {
namespace {

constexpr unsigned char firstPrintable = 0x20;
constexpr unsigned char deleteCharacter = 0x7F;

// A gain in dB as hundredths of a dB, the unit the files write.
long hundredthsOfDb(double db) { return std::lround(withoutBinaryNoise(db) * 100); }

// The cut at every whole degree, rounded to hundredths of a dB as the files
// write it.
CutValues roundedCut(const CutValues& cut) {
  CutValues whole = resampledCut(cut, 1);
  for (GainPoint& point : whole.points) {
    if (hasGain(point.gainDbi)) point.gainDbi = static_cast<double>(hundredthsOfDb(point.gainDbi)) / 100;
  }
  return whole;
}

std::optional<long> peakOf(const CutValues& cut) {
  std::optional<long> peak;
  for (const GainPoint& point : cut.points) {
    if (hasGain(point.gainDbi))
      peak = std::max(peak.value_or(hundredthsOfDb(point.gainDbi)), hundredthsOfDb(point.gainDbi));
  }
  return peak;
}

// By whole degree 0 to 359: over ground, the degrees beyond 180 have no gain.
void fillBelow(std::array<long, degreesRound>& below, const CutValues& cut, long peak) {
  below.fill(deepestHundredths);
  for (const GainPoint& point : cut.points) {
    if (!hasGain(point.gainDbi)) continue;
    below[static_cast<std::size_t>(point.angleDeg)] =
        std::clamp(peak - hundredthsOfDb(point.gainDbi), 0L, deepestHundredths);
  }
}

}  // namespace

PlannerCuts plannerCuts(const PlannerPattern& pattern, std::string_view needsElevation) {
  if (!pattern.elevation) {
    throw PlannerFileError("the source has no elevation cut, which " + std::string(needsElevation));
  }
  PlannerCuts cuts;
  cuts.azimuth = roundedCut(pattern.azimuth);
  cuts.elevation = roundedCut(*pattern.elevation);
  const std::optional<long> azimuthPeak = peakOf(cuts.azimuth);
  const std::optional<long> elevationPeak = peakOf(cuts.elevation);
  if (!azimuthPeak && !elevationPeak) throw PlannerFileError("the pattern has no radiation");
  cuts.peakHundredths = std::max(azimuthPeak.value_or(*elevationPeak), elevationPeak.value_or(*azimuthPeak));
  fillBelow(cuts.azimuthBelow, cuts.azimuth, cuts.peakHundredths);
  fillBelow(cuts.elevationBelow, cuts.elevation, cuts.peakHundredths);
  return cuts;
}

std::string oneLine(std::string_view text) {
  std::string line(text);
  for (char& c : line) {
    const auto code = static_cast<unsigned char>(c);
    if (code < firstPrintable || code == deleteCharacter) c = ' ';
  }
  return line;
}

std::string hundredthsText(long hundredths) {
  const long size = std::labs(hundredths);
  std::string text = std::to_string(size / 100) + "." + std::to_string(size % 100 / 10) + std::to_string(size % 10);
  return hundredths < 0 ? "-" + text : text;
}

}  // namespace qz::patternfiles
