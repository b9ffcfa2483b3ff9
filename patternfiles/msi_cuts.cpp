#include "patternfiles/msi_cuts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/figure_numbers.h"

namespace qz::patternfiles {
namespace {

constexpr double fullCircleDeg = 360;
// Files give angles to a few decimals; the difference from a full turn is
// taken to a billionth of a degree, so that 360 - 359.9 is 0.1.
constexpr double anglesPerDegree = 1e9;

CutValues cutOf(const MsiSection& section, double peakDbi) {
  CutValues cut;
  cut.points.reserve(section.points.size());
  for (const MsiPoint& point : section.points) {
    cut.points.push_back({turnedAngleDeg(point.angleDeg), withoutBinaryNoise(peakDbi - point.attenuationDb)});
  }
  std::sort(cut.points.begin(), cut.points.end(),
            [](const GainPoint& a, const GainPoint& b) { return a.angleDeg < b.angleDeg; });
  return cut;
}

// An elevation cut whose every point below the horizon lies at the floor
// (99.99 dB down or more, as qzview writes a pattern over ground, where there
// is no radiation below it) is a cut over ground, from 0 to 180 degrees.
void takeGround(CutValues& cut, double peakDbi) {
  constexpr double floorDb = 99.99;
  constexpr double halfCircleDeg = 180;
  bool below = false;
  for (const GainPoint& point : cut.points) {
    if (point.angleDeg <= halfCircleDeg) continue;
    if (peakDbi - point.gainDbi < floorDb - 1e-9) return;
    below = true;
  }
  if (!below) return;
  std::erase_if(cut.points, [](const GainPoint& point) { return point.angleDeg > halfCircleDeg; });
  cut.span = CutSpan::AboveGround;
}

}  // namespace

double turnedAngleDeg(double angleDeg) {
  const double turned = std::nearbyint((fullCircleDeg - angleDeg) * anglesPerDegree) / anglesPerDegree;
  return turned >= fullCircleDeg ? turned - fullCircleDeg : turned;
}

MsiCuts msiCuts(const MsiFile& file) {
  MsiCuts cuts;
  cuts.peakDbi = file.gain ? file.gain->dbi() : 0;
  cuts.azimuth = cutOf(file.horizontal, cuts.peakDbi);
  if (file.vertical) {
    cuts.elevation = cutOf(*file.vertical, cuts.peakDbi);
    takeGround(*cuts.elevation, cuts.peakDbi);
  }
  return cuts;
}

PatternValues msiPatternValues(const MsiFile& file) {
  MsiCuts cuts = msiCuts(file);
  PatternValues values;
  values.title = file.name;
  values.frequencyMhz = file.frequencyMhz;
  const bool overGround = cuts.elevation && cuts.elevation->span == CutSpan::AboveGround;
  values.ground = overGround ? msiOverGround : msiFreeSpace;
  values.readAsSections = false;
  values.cut(PatternCut::Azimuth) = std::move(cuts.azimuth);
  values.cut(PatternCut::Elevation) = std::move(cuts.elevation);
  return values;
}

std::vector<std::string> resamplingWarnings(const AntennaPlot& plot) {
  std::vector<std::string> warnings;
  for (PatternCut cut : patternCuts) {
    const std::optional<CutData>& data = plot.cut(cut);
    if (!data || !data->givenCut) continue;
    const std::string degrees =
        plot.angleStep == 1 ? "whole degrees" : "every " + std::to_string(plot.angleStep) + " degrees";
    warnings.push_back("the " + std::string(cutNames(cut).name) + " cut's " +
                       std::to_string(data->givenCut->points.size()) + " points are drawn resampled to " + degrees +
                       ", on straight lines in dB; its figures are computed on the points");
  }
  return warnings;
}

}  // namespace qz::patternfiles
