// The definitions of the pattern figures, each next to the code that computes it.
// Comparisons use the stored single-precision gains (their order is the order of
// the decimals they stand for) or a cut's own hundredths; arithmetic uses the
// decimals in hundredths of a dB, in which the sums and differences of plot-file
// gains are exact. Only the points the file gave take part (TakenCut), each at
// its own angle.
#include "analysis/cut_figures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/figure_numbers.h"
#include "analysis/taken_cut.h"
#include "platform/machine/code_page_437.h"

namespace qz {
namespace {

constexpr double hundredthsPerDb = 100.0;
// A cut whose every point lies within this of the peak has no front.
constexpr double omnidirectionalHundredths = halfPowerDropDb * hundredthsPerDb;
constexpr double dipoleGainHundredths = 215.0;  // a half-wave dipole has 2.15 dBi
constexpr int fullCircleDeg = 360;
constexpr int halfCircleDeg = 180;
constexpr int zenithDeg = 90;
constexpr int rearApartDeg = 90;

// Hundredths of a dB as a figure in dB.
double hundredthsToDb(double hundredths) { return withoutBinaryNoise(hundredths / hundredthsPerDb); }

// The peak: the run of neighbouring points that share the greatest gain and holds
// the smallest angle of it, from its lower end `low` to its higher end `high`; its
// direction is the run's centre, rounded to a point (a tie to the lower one). A
// run that is the whole circle has no ends; its direction is the smallest angle.
struct PeakRun {
  int low = 0;
  int high = 0;
  int centre = 0;
  bool wholeCircle = false;
};

PeakRun peakRun(const TakenCut& cut) {
  std::optional<int> first;
  for (int k = 0; k < cut.count(); ++k) {
    if (cut.given(k) && (!first || cut.level(k) > cut.level(*first))) first = k;
  }
  PeakRun run{*first, *first, *first, false};
  const double top = cut.level(*first);
  const auto extend = [&](int from, Way way, int stop) {
    for (std::optional<int> k = cut.next(from, way); k && *k != stop && cut.level(*k) == top; k = cut.next(from, way)) {
      from = *k;
    }
    return from;
  };
  run.low = extend(*first, Way::Lower, *first);
  run.high = extend(*first, Way::Higher, run.low);
  const std::optional<int> beyond = cut.next(run.high, Way::Higher);
  if (beyond && *beyond == run.low && cut.level(*beyond) == top && cut.complete()) {
    run.wholeCircle = true;
    return run;
  }
  const int length = cut.overGround() ? run.high - run.low : (run.high - run.low + cut.count()) % cut.count();
  run.centre = cut.overGround() ? run.low + length / 2 : (run.low + length / 2) % cut.count();
  return run;
}

// How far point k lies below the peak, in hundredths of a dB.
double dropHundredths(const TakenCut& cut, int peak, int k) { return cut.hundredths(peak) - cut.hundredths(k); }

// A beam edge `drop` hundredths of a dB down: walk point by point the given way
// from the run's end; the walk ends at the first point strictly below peak -
// drop, and the edge is where the straight line (dB against angle) from the
// point before it to that point crosses peak - drop. A walk that reaches 0 or 180
// over ground without ending has its edge there, at the ground (`atGround`). A
// walk that comes round to the run, or reaches an angle the file gave no data
// for, has no edge. Gives the edge's distance from the run's end in degrees.
struct Edge {
  double distanceDeg;
  bool atGround;
};

std::optional<Edge> edgeOf(const TakenCut& cut, int end, int otherEnd, Way way, double drop) {
  int before = end;
  // The degrees from the run's end to `before`.
  const auto walkedDeg = [&] { return cut.apartDeg(end, before, way); };
  for (;;) {
    const std::optional<int> point = cut.next(before, way);
    if (!point) {
      if (!cut.atGround(before, way)) return std::nullopt;
      return Edge{walkedDeg(), true};
    }
    if (*point == otherEnd) return std::nullopt;
    const double dropAt = dropHundredths(cut, end, *point);
    if (dropAt > drop) {
      const double dropBefore = dropHundredths(cut, end, before);
      const double fraction = (drop - dropBefore) / (dropAt - dropBefore);
      return Edge{walkedDeg() + fraction * cut.apartDeg(before, *point, way), false};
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
// through the peak; nothing when either walk has no edge, or both end at the
// ground. The edges are given in [0, 360).
std::optional<Beam> beamOf(const TakenCut& cut, const PeakRun& run, double dropDb) {
  if (run.wholeCircle) return std::nullopt;
  const double drop = withoutBinaryNoise(dropDb * hundredthsPerDb);
  const std::optional<Edge> lower = edgeOf(cut, run.low, run.high, Way::Lower, drop);
  if (!lower) return std::nullopt;
  const std::optional<Edge> higher = edgeOf(cut, run.high, run.low, Way::Higher, drop);
  if (!higher || (lower->atGround && higher->atGround)) return std::nullopt;
  const double runWidthDeg = cut.apartDeg(run.low, run.high, Way::Higher);
  return Beam{withoutBinaryNoise(lower->distanceDeg + runWidthDeg + higher->distanceDeg),
              circleAngleDeg(cut.angleDeg(run.low) - lower->distanceDeg),
              circleAngleDeg(cut.angleDeg(run.high) + higher->distanceDeg)};
}

// An omnidirectional cut: every point lies within 3 dB of the peak. It has no
// front, so no front-to-back, front-to-rear, side lobe or minor lobe.
bool omnidirectional(const TakenCut& cut, int peak) {
  for (int k = 0; k < cut.count(); ++k) {
    if (cut.given(k) && dropHundredths(cut, peak, k) > omnidirectionalHundredths) return false;
  }
  return true;
}

// The back of a peak: 180 degrees round on a full circle; over ground the mirror
// direction beyond the zenith, 180 less the peak direction.
double backAngleDeg(const TakenCut& cut, double directionDeg) {
  return cut.overGround() ? halfCircleDeg - directionDeg : std::fmod(directionDeg + halfCircleDeg, fullCircleDeg);
}

// Front-to-back: the peak less the gain at the back (between the points on
// either side of it, where none lies there); nothing for a peak at 90 over
// ground, which has no back, or when the file gave no data there.
std::optional<double> frontToBackDb(const TakenCut& cut, int peak) {
  const double direction = cut.angleDeg(peak);
  if (cut.overGround() && direction == zenithDeg) return std::nullopt;
  const std::optional<double> back = cut.hundredthsAt(backAngleDeg(cut, direction));
  if (!back) return std::nullopt;
  return hundredthsToDb(cut.hundredths(peak) - *back);
}

// The rear of a peak: on a full circle every point more than 90 degrees away from
// it; over ground every point on the other side of the zenith.
bool inRear(const TakenCut& cut, double directionDeg, double angleDeg) {
  if (cut.overGround()) return directionDeg < zenithDeg ? angleDeg > zenithDeg : angleDeg < zenithDeg;
  const double apart = std::fabs(angleDeg - directionDeg);
  return std::min(apart, fullCircleDeg - apart) > rearApartDeg;
}

// The strongest point for which `counts` holds, the smallest angle of equal ones.
template <typename Counts>
std::optional<int> strongestPoint(const TakenCut& cut, Counts counts) {
  std::optional<int> strongest;
  for (int k = 0; k < cut.count(); ++k) {
    if (cut.given(k) && counts(k) && (!strongest || cut.level(k) > cut.level(*strongest))) strongest = k;
  }
  return strongest;
}

// Front-to-rear: the peak less the greatest gain in the rear; nothing for a peak
// at 90 over ground, which has no other side.
std::optional<double> frontToRearDb(const TakenCut& cut, int peak) {
  const double direction = cut.angleDeg(peak);
  if (cut.overGround() && direction == zenithDeg) return std::nullopt;
  const std::optional<int> strongest =
      strongestPoint(cut, [&](int k) { return inRear(cut, direction, cut.angleDeg(k)); });
  if (!strongest) return std::nullopt;
  return hundredthsToDb(dropHundredths(cut, peak, *strongest));
}

using PointSet = std::vector<bool>;

// Marks the points reached from `from` the given way while `goesOn(point, next)`
// holds, up to a point the file gave no data for, the ground, or the start again.
template <typename GoesOn>
int walkMarking(const TakenCut& cut, int from, Way way, PointSet& marked, GoesOn goesOn) {
  const int start = from;
  for (std::optional<int> k = cut.next(from, way); k && *k != start && goesOn(from, *k); k = cut.next(from, way)) {
    marked[static_cast<std::size_t>(*k)] = true;
    from = *k;
  }
  return from;
}

// The main lobe: the peak and the points reached from it walking each way while
// each next point is not higher than the one before.
PointSet mainLobe(const TakenCut& cut, int peak) {
  PointSet lobe(static_cast<std::size_t>(cut.count()), false);
  lobe[static_cast<std::size_t>(peak)] = true;
  const auto notHigher = [&](int from, int k) { return cut.level(k) <= cut.level(from); };
  for (const Way way : {Way::Lower, Way::Higher}) walkMarking(cut, peak, way, lobe, notHigher);
  return lobe;
}

// The back lobe: the lobe that holds the back direction, bounded by the nearest
// local minima. From the back (the point nearest it, where none lies there)
// each way, first up while the next point is not lower, then down while it is
// not higher. Nothing when the file gave no data at the back.
std::optional<PointSet> backLobe(const TakenCut& cut, int peak) {
  const std::optional<int> back = cut.pointNear(backAngleDeg(cut, cut.angleDeg(peak)));
  if (!back) return std::nullopt;
  PointSet lobe(static_cast<std::size_t>(cut.count()), false);
  lobe[static_cast<std::size_t>(*back)] = true;
  const auto notLower = [&](int from, int k) { return cut.level(k) >= cut.level(from); };
  const auto notHigher = [&](int from, int k) { return cut.level(k) <= cut.level(from); };
  for (const Way way : {Way::Lower, Way::Higher}) {
    const int top = walkMarking(cut, *back, way, lobe, notLower);
    walkMarking(cut, top, way, lobe, [&](int from, int k) { return k != *back && notHigher(from, k); });
  }
  return lobe;
}

// A lobe's figure: its strongest point, less the peak, and the point.
struct Lobe {
  double db;
  int point;
};

std::optional<Lobe> strongestOutside(const TakenCut& cut, int peak, const PointSet& a, const PointSet* b) {
  const std::optional<int> strongest = strongestPoint(cut, [&](int k) {
    const auto index = static_cast<std::size_t>(k);
    return !a[index] && !(b && (*b)[index]);
  });
  if (!strongest) return std::nullopt;
  return Lobe{hundredthsToDb(cut.hundredths(*strongest) - cut.hundredths(peak)), *strongest};
}

// Take-off angle, for an elevation cut over ground: the peak direction if it is at
// most 90, else 180 less it.
double takeoffDeg(double directionDeg) {
  return directionDeg <= zenithDeg ? directionDeg : halfCircleDeg - directionDeg;
}

// The lobes of the cut: the largest minor lobe (everything outside the main lobe)
// and the side lobe (outside the main and the back lobe) with its direction. An
// omnidirectional cut has neither: its ripples of a hundredth of a dB are no
// lobes beside a main one.
void setLobes(CutFigures& figures, const TakenCut& cut, int peak, bool omni) {
  if (omni) return;
  const PointSet main = mainLobe(cut, peak);
  if (const std::optional<Lobe> minor = strongestOutside(cut, peak, main, nullptr)) figures.minorLobeDb = minor->db;
  const std::optional<PointSet> back = backLobe(cut, peak);
  if (!back) return;
  if (const std::optional<Lobe> side = strongestOutside(cut, peak, main, &*back)) {
    figures.sideLobeDb = side->db;
    figures.sideLobeDirectionDeg = cut.angleDeg(side->point);
  }
}

// The figures of a taken cut whose hundredths lie `referenceHundredths` below
// the gains they stand for.
CutFigures figuresOf(const TakenCut& cut, PatternCut which, double referenceHundredths, double beamDropDb) {
  const PeakRun run = peakRun(cut);
  const int peak = run.centre;
  const bool omni = omnidirectional(cut, peak);

  CutFigures figures;
  figures.cut = which;
  figures.stepDeg = cut.stepDeg();
  const double reference = referenceHundredths;
  figures.referenceDbi = hundredthsToDb(reference);
  figures.peakDbi = hundredthsToDb(reference + cut.hundredths(peak));
  figures.peakDbd = hundredthsToDb(reference + cut.hundredths(peak) - dipoleGainHundredths);
  figures.peakDirectionDeg = cut.angleDeg(peak);
  figures.beam = beamOf(cut, run, beamDropDb);
  if (!omni) {
    figures.frontToBackDb = frontToBackDb(cut, peak);
    figures.frontToRearDb = frontToRearDb(cut, peak);
  }
  setLobes(figures, cut, peak, omni);
  if (cut.overGround()) figures.takeoffDeg = takeoffDeg(cut.angleDeg(peak));
  return figures;
}

}  // namespace

CutFigures cutFigures(const AntennaPlot& plot, PatternCut which, double beamDropDb) {
  if (plot.angleStep != 1 && plot.angleStep != 2) {
    throw FiguresError("the plot's angle step is " + std::to_string(plot.angleStep) + " degrees; only 1 and 2 occur");
  }
  const std::optional<CutData>& data = plot.cut(which);
  if (!data) throw FiguresError("the plot has no " + std::string(cutNames(which).name) + " cut");
  const double reference = hundredthsOf(data->referenceGain);
  if (data->givenCut) {
    // The plot draws the cut resampled; its figures are those of its own points.
    CutFigures figures = cutFigures(*data->givenCut, which, beamDropDb);
    figures.cutAngleDeg = data->angleDeg;
    figures.referenceDbi = hundredthsToDb(reference);
    return figures;
  }
  const int fileCount = data->pointCount;
  const TakenCut cut(data->gains, plot.angleStep, plot.endsAtGround(which), fileCount);
  CutFigures figures = figuresOf(cut, which, reference, beamDropDb);
  figures.cutAngleDeg = data->angleDeg;
  figures.points = fileCount == 0 ? cut.givenCount() : fileCount;
  return figures;
}

CutFigures cutFigures(const CutValues& values, PatternCut which, double beamDropDb) {
  const bool radiates =
      std::any_of(values.points.begin(), values.points.end(), [](const GainPoint& p) { return hasGain(p.gainDbi); });
  if (!radiates) throw FiguresError("the " + std::string(cutNames(which).name) + " cut has no radiation");
  const TakenCut cut(values);
  CutFigures figures = figuresOf(cut, which, 0, beamDropDb);
  figures.cutAngleDeg = values.angleDeg;
  figures.points = static_cast<int>(values.points.size());
  figures.referenceDbi = figures.peakDbi;
  return figures;
}

}  // namespace qz
