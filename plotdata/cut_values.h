// A cut of a pattern as a source gives it, with its own angles: points of an
// angle in qzview's degrees and an absolute gain in dBi. An azimuth runs
// counter-clockwise from the front seen from above (as NEC's phi and the polar
// plot run), an elevation from the horizon in front up over the zenith. A plot
// file's or a NEC run's cut lies on whole degrees at a step of 1 or 2; a
// maker's file may give any angles (0.1 degrees near the beam, 1 elsewhere),
// which the screen, drawing a point every degree or two, draws resampled on
// straight lines in dB.
#pragma once

#include <limits>
#include <optional>
#include <vector>

namespace qz {

// No radiation in a direction (NEC's -999.99 dBi, a null the source gives no
// gain for).
inline constexpr double noGainDbi = -std::numeric_limits<double>::infinity();
inline bool hasGain(double gainDbi) { return gainDbi > noGainDbi; }

struct GainPoint {
  double angleDeg = 0;
  double gainDbi = 0;

  bool operator==(const GainPoint&) const = default;
};

enum class CutSpan {
  FullCircle,    // the points lie round the circle, in [0, 360)
  HalfMirrored,  // from 0 to 180 degrees, the other half its mirror image: a plot file's half pattern
  AboveGround,   // an elevation cut over ground, from the horizon in front over the zenith to the one behind
};

struct CutValues {
  double angleDeg = 0;            // the elevation of an azimuth cut, the azimuth of an elevation cut
  std::vector<GainPoint> points;  // angles rising, each once; from 0 to 180 but on a full circle
  CutSpan span = CutSpan::FullCircle;

  bool operator==(const CutValues&) const = default;
};

// The cut of `gainsDbi` at 0, step, 2 step, ... degrees, the step as a plot
// file's point count sets it: 1 for 360 or 181 points, else 2; 91 or 181 points
// are a half pattern.
CutValues steppedCut(double angleDeg, const std::vector<double>& gainsDbi);

// The step when the points lie where steppedCut puts as many (0, step, 2 step,
// ... of the step their count sets); nothing when they lie elsewhere.
std::optional<int> gridStepOf(const CutValues& cut);

// The cut at every `stepDeg` degrees (a divisor of 180): round the circle, or
// from 0 to 180 over ground. A degree that is a point keeps its gain; one between
// two points takes the straight line in dB between them (round through 0 on a
// full circle, a half pattern with its mirror image). A degree next to a point
// without gain, or beyond the points of a cut over ground, has none.
CutValues resampledCut(const CutValues& cut, int stepDeg);

// The points of a cut on a full circle (a half pattern with its mirror image),
// or over ground as they are.
std::vector<GainPoint> spannedPoints(const CutValues& cut);

}  // namespace qz
