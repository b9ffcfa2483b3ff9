// The definitions of the pattern figures, each next to the code that computes it.
// Comparisons use the stored single-precision gains (their order is the order of
// the decimals they stand for); arithmetic uses the decimals in hundredths of a
// dB, in which the sums and differences of plot-file gains are exact.
#include "analysis/cut_figures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "analysis/figure_numbers.h"
#include "platform/machine/code_page_437.h"

namespace qz {
namespace {

constexpr double hundredthsPerDb = 100.0;
constexpr double dipoleGainHundredths = 215.0;  // a half-wave dipole has 2.15 dBi
constexpr int fullCircleDeg = 360;
constexpr int halfCircleDeg = 180;
constexpr int zenithDeg = 90;
constexpr int rearApartDeg = 90;

enum class Way { Lower = -1, Higher = 1 };

// The cut as the polar plot shows it: the points at 0, step, 2 step, ... degrees
// round the full circle (element 360 repeats 0 and is left out), or from 0 to 180
// degrees for an elevation cut over ground. Points are counted by k.
class TakenCut {
 public:
  TakenCut(const PlotCut& gains, int stepDeg, bool overGround)
      : gains_(gains),
        stepDeg_(stepDeg),
        overGround_(overGround),
        count_(overGround ? halfCircleDeg / stepDeg + 1 : fullCircleDeg / stepDeg) {}

  int count() const { return count_; }
  int stepDeg() const { return stepDeg_; }
  bool overGround() const { return overGround_; }
  int angleDeg(int k) const { return k * stepDeg_; }
  // The stored gain of point k, in dB relative to the reference.
  float stored(int k) const { return gains_[static_cast<std::size_t>(k * stepDeg_)]; }
  // The same gain as the decimal the file gave, in hundredths of a dB.
  double hundredths(int k) const { return hundredthsOf(stored(k)); }

  // The point next to k the given way: round through 0/360 on a full circle,
  // nothing beyond 0 or 180 over ground.
  std::optional<int> next(int k, Way way) const {
    const int n = k + static_cast<int>(way);
    if (!overGround_) return (n + count_) % count_;
    if (n < 0 || n >= count_) return std::nullopt;
    return n;
  }

 private:
  const PlotCut& gains_;
  int stepDeg_;
  bool overGround_;
  int count_;
};

// Peak: the greatest gain; its direction is the smallest angle where it occurs.
int peakPoint(const TakenCut& cut) {
  int peak = 0;
  for (int k = 1; k < cut.count(); ++k) {
    if (cut.stored(k) > cut.stored(peak)) peak = k;
  }
  return peak;
}

// Hundredths of a dB as a figure in dB.
double hundredthsToDb(double hundredths) { return withoutBinaryNoise(hundredths / hundredthsPerDb); }

// How far point k lies below the peak, in hundredths of a dB.
double dropHundredths(const TakenCut& cut, int peak, int k) { return cut.hundredths(peak) - cut.hundredths(k); }

// A beam edge `drop` hundredths of a dB down: walk from the peak point by point
// the given way; the walk ends at the first point strictly below peak - drop, and
// the edge is where the straight line (dB against angle) from the point before it
// to that point crosses peak - drop. A walk that comes back to the peak, or
// reaches 0 or 180 over ground without ending, has no edge. Gives the edge's
// distance from the peak in degrees.
std::optional<double> edgeDistanceDeg(const TakenCut& cut, int peak, Way way, double drop) {
  int before = peak;
  for (int walked = 1;; ++walked) {
    const std::optional<int> point = cut.next(before, way);
    if (!point || *point == peak) return std::nullopt;
    const double dropAt = dropHundredths(cut, peak, *point);
    if (dropAt > drop) {
      const double dropBefore = dropHundredths(cut, peak, before);
      const double fraction = (drop - dropBefore) / (dropAt - dropBefore);
      return (walked - 1 + fraction) * cut.stepDeg();
    }
    before = *point;
  }
}

// An angle taken into [0, 360).
double circleAngleDeg(double angleDeg) {
  double angle = withoutBinaryNoise(std::fmod(angleDeg, fullCircleDeg));
  if (angle < 0) angle = withoutBinaryNoise(angle + fullCircleDeg);
  if (angle >= fullCircleDeg) angle -= fullCircleDeg;
  return angle;
}

// The beamwidth `dropDb` down: the angle from the lower edge to the higher edge
// through the peak; nothing when either walk has no edge. The edges are given in
// [0, 360).
std::optional<Beam> beamOf(const TakenCut& cut, int peak, double dropDb) {
  const double drop = withoutBinaryNoise(dropDb * hundredthsPerDb);
  const std::optional<double> lower = edgeDistanceDeg(cut, peak, Way::Lower, drop);
  if (!lower) return std::nullopt;
  const std::optional<double> higher = edgeDistanceDeg(cut, peak, Way::Higher, drop);
  if (!higher) return std::nullopt;
  const double direction = cut.angleDeg(peak);
  return Beam{withoutBinaryNoise(*lower + *higher), circleAngleDeg(direction - *lower),
              circleAngleDeg(direction + *higher)};
}

// Front-to-back: the peak less the gain at the back, which is peak + 180 (mod 360)
// on a full circle and 180 - peak direction over ground; a peak at 90 over ground
// has no back.
std::optional<double> frontToBackDb(const TakenCut& cut, int peak) {
  const int direction = cut.angleDeg(peak);
  if (cut.overGround() && direction == zenithDeg) return std::nullopt;
  const int back = cut.overGround() ? halfCircleDeg - direction : (direction + halfCircleDeg) % fullCircleDeg;
  return hundredthsToDb(dropHundredths(cut, peak, back / cut.stepDeg()));
}

// The rear of a peak: on a full circle every point more than 90 degrees away from
// it; over ground every point on the other side of the zenith.
bool inRear(const TakenCut& cut, int directionDeg, int angleDeg) {
  if (cut.overGround()) return directionDeg < zenithDeg ? angleDeg > zenithDeg : angleDeg < zenithDeg;
  const int apart = std::abs(angleDeg - directionDeg);
  return std::min(apart, fullCircleDeg - apart) > rearApartDeg;
}

// Front-to-rear: the peak less the greatest gain in the rear; nothing for a peak
// at 90 over ground, which has no other side.
std::optional<double> frontToRearDb(const TakenCut& cut, int peak) {
  const int direction = cut.angleDeg(peak);
  if (cut.overGround() && direction == zenithDeg) return std::nullopt;
  std::optional<int> strongest;
  for (int k = 0; k < cut.count(); ++k) {
    if (inRear(cut, direction, cut.angleDeg(k)) && (!strongest || cut.stored(k) > cut.stored(*strongest))) {
      strongest = k;
    }
  }
  if (!strongest) return std::nullopt;
  return hundredthsToDb(dropHundredths(cut, peak, *strongest));
}

// Side lobe: the main lobe is the peak and the points reached from it walking each
// way (as for the beam edges) while each next point is not higher than the one
// before; the side lobe is the greatest gain outside the main lobe less the peak
// (0 or negative), nothing when no point lies outside.
std::optional<double> sideLobeDb(const TakenCut& cut, int peak) {
  std::array<bool, fullCircleDeg> inMainLobe{};
  inMainLobe[static_cast<std::size_t>(peak)] = true;
  for (const Way way : {Way::Lower, Way::Higher}) {
    int from = peak;
    for (std::optional<int> point = cut.next(from, way);
         point && *point != peak && cut.stored(*point) <= cut.stored(from); point = cut.next(from, way)) {
      inMainLobe[static_cast<std::size_t>(*point)] = true;
      from = *point;
    }
  }
  std::optional<int> strongest;
  for (int k = 0; k < cut.count(); ++k) {
    if (!inMainLobe[static_cast<std::size_t>(k)] && (!strongest || cut.stored(k) > cut.stored(*strongest))) {
      strongest = k;
    }
  }
  if (!strongest) return std::nullopt;
  return hundredthsToDb(cut.hundredths(*strongest) - cut.hundredths(peak));
}

// Take-off angle, for an elevation cut over ground: the peak direction if it is at
// most 90, else 180 less it.
double takeoffDeg(int directionDeg) { return directionDeg <= zenithDeg ? directionDeg : halfCircleDeg - directionDeg; }

// The number before the degree sign of a cut caption: 0 for the empty caption of a
// "0" line, nothing when the text there is no number.
std::optional<double> captionAngleDeg(const std::string& caption) {
  if (caption.empty()) return 0.0;
  return plainNumber(std::string_view(caption).substr(0, caption.rfind(degreeSign)));
}

}  // namespace

CutFigures cutFigures(const AntennaPlot& plot, PatternCut which, double beamDropDb) {
  if (plot.angleStep != 1 && plot.angleStep != 2) {
    throw FiguresError("the plot's angle step is " + std::to_string(plot.angleStep) + " degrees; only 1 and 2 occur");
  }
  const bool elevation = which == PatternCut::Elevation;
  if (elevation && !plot.hasElevationCut()) throw FiguresError("the plot has no elevation cut");
  const TakenCut cut(elevation ? plot.elevationCut : plot.azimuthCut, plot.angleStep, elevation && plot.overGround);
  const int peak = peakPoint(cut);

  CutFigures figures;
  figures.cut = which;
  figures.cutAngleDeg = captionAngleDeg(elevation ? plot.elevationCutCaption : plot.azimuthCutCaption);
  figures.points = cut.count();
  figures.stepDeg = cut.stepDeg();
  const double reference = hundredthsOf(elevation ? plot.elevationReferenceGain : plot.azimuthReferenceGain);
  figures.referenceDbi = hundredthsToDb(reference);
  figures.peakDbi = hundredthsToDb(reference + cut.hundredths(peak));
  figures.peakDbd = hundredthsToDb(reference + cut.hundredths(peak) - dipoleGainHundredths);
  figures.peakDirectionDeg = cut.angleDeg(peak);
  figures.beam = beamOf(cut, peak, beamDropDb);
  figures.frontToBackDb = frontToBackDb(cut, peak);
  figures.frontToRearDb = frontToRearDb(cut, peak);
  figures.sideLobeDb = sideLobeDb(cut, peak);
  if (cut.overGround()) figures.takeoffDeg = takeoffDeg(cut.angleDeg(peak));
  return figures;
}

}  // namespace qz
