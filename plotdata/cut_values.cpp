/*
 * Builds cuts from evenly stepped gains, tells whether a cut lies on such a grid, and resamples
 * other cuts onto whole degrees. Resampling first unfolds a half pattern into a full circle, then
 * interpolates linearly in dB between the two points around each degree. The points must be in
 * ascending order of angle, since they are walked once.
 */
#include "plotdata/cut_values.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "plotdata/plot_store.h"

namespace qz {
namespace {

constexpr double fullCircleDeg = 360;
constexpr double halfCircleDeg = 180;
// Angles that files give to hundredths are whole degrees within this.
constexpr double sameAngleDeg = 1e-9;

bool sameAngle(double a, double b) { return std::fabs(a - b) < sameAngleDeg; }

// A neighbour of a degree, its angle moved by a turn where the cut wraps.
struct Neighbour {
  double angleDeg;
  double gainDbi;
};

double between(const Neighbour& low, const Neighbour& high, double angleDeg) {
  // A gap on either side stays a gap: no value is made up from one neighbour.
  if (!hasGain(low.gainDbi) || !hasGain(high.gainDbi)) return noGainDbi;
  const double fraction = (angleDeg - low.angleDeg) / (high.angleDeg - low.angleDeg);
  return low.gainDbi + (high.gainDbi - low.gainDbi) * fraction;
}

}  // namespace

CutValues steppedCut(double angleDeg, const std::vector<double>& gainsDbi) {
  const int count = static_cast<int>(gainsDbi.size());
  const int step = angleStepFor(count);
  CutValues cut{angleDeg, {}, isHalfPattern(count) ? CutSpan::HalfMirrored : CutSpan::FullCircle};
  cut.points.reserve(gainsDbi.size());
  for (int j = 0; j < count; ++j) cut.points.push_back({static_cast<double>(step * j), gainsDbi[std::size_t(j)]});
  return cut;
}

std::optional<int> gridStepOf(const CutValues& cut) {
  const int count = static_cast<int>(cut.points.size());
  const int step = angleStepFor(count);
  for (int j = 0; j < count; ++j) {
    // Compared exactly, without the tolerance used in resampling; angles made by steppedCut() are
    // the same products and so match.
    if (cut.points[std::size_t(j)].angleDeg != static_cast<double>(step * j)) return std::nullopt;
  }
  return step;
}

std::vector<GainPoint> spannedPoints(const CutValues& cut) {
  if (cut.span != CutSpan::HalfMirrored) return cut.points;
  std::vector<GainPoint> points = cut.points;
  for (const GainPoint& point : cut.points) {
    // 0 and 180 are their own mirror images and are not doubled; a point at 10 is repeated at 350.
    if (point.angleDeg > sameAngleDeg && point.angleDeg < halfCircleDeg - sameAngleDeg) {
      points.push_back({fullCircleDeg - point.angleDeg, point.gainDbi});
    }
  }
  std::sort(points.begin(), points.end(),
            [](const GainPoint& a, const GainPoint& b) { return a.angleDeg < b.angleDeg; });
  return points;
}

CutValues resampledCut(const CutValues& cut, int stepDeg) {
  const bool wraps = cut.span != CutSpan::AboveGround;
  CutValues resampled{cut.angleDeg, {}, wraps ? CutSpan::FullCircle : CutSpan::AboveGround};
  const std::vector<GainPoint> points = spannedPoints(cut);
  // A full circle stops one step short of 360, which would repeat 0: step 2 ends at 358. The step
  // must be positive, or the loop never ends.
  const int lastDeg = wraps ? static_cast<int>(fullCircleDeg) - stepDeg : static_cast<int>(halfCircleDeg);
  // `next` is the first point at or beyond the degree; the one before it is below.
  std::size_t next = 0;
  for (int degree = 0; degree <= lastDeg; degree += stepDeg) {
    while (next < points.size() && points[next].angleDeg < degree - sameAngleDeg) ++next;
    double gain = noGainDbi;
    const bool hasLow = next > 0;
    const bool hasHigh = next < points.size();
    if (hasHigh && sameAngle(points[next].angleDeg, degree)) {
      // A point on the degree is taken as it is, even when it has no gain.
      gain = points[next].gainDbi;
    } else if (!points.empty() && (wraps || (hasLow && hasHigh))) {
      const GainPoint& low = hasLow ? points[next - 1] : points.back();
      const GainPoint& high = hasHigh ? points[next] : points.front();
      // Across north the missing neighbour comes from the other end: with points at 0.5 and 359.5,
      // degree 0 lies between -0.5 and 0.5, at fraction 0.5.
      const Neighbour lowSide{hasLow ? low.angleDeg : low.angleDeg - fullCircleDeg, low.gainDbi};
      const Neighbour highSide{hasHigh ? high.angleDeg : high.angleDeg + fullCircleDeg, high.gainDbi};
      // Equal angles would make between() divide by zero.
      gain = lowSide.angleDeg == highSide.angleDeg ? low.gainDbi : between(lowSide, highSide, degree);
    }
    resampled.points.push_back({static_cast<double>(degree), gain});
  }
  return resampled;
}

}  // namespace qz
