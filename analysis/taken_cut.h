// A cut as the figures take it: its points in rising angle round the full
// circle, or from 0 to 180 degrees for an elevation cut over ground, each with
// the gain there and whether the source gave that point at all.
//   A cut of a loaded plot: the points at 0, step, 2 step, ... degrees (element
//   360 repeats 0 and is left out), each with the gain the screen draws there.
//   A section with fewer points than its step needs leaves angles without
//   data; the screen draws them at the reference, the figures never use them.
//   A cut with its own angles (CutValues): every point given, at its angle,
//   its gain to hundredths of a dB as the formats write them; where it has no
//   gain, the plot file's floor, 99.99 dB below its greatest gain.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plotdata/antenna_plot.h"
#include "plotdata/cut_values.h"

namespace qz {

enum class Way { Lower = -1, Higher = 1 };

class TakenCut {
 public:
  // `fileCount` is the section's point count as the file gave it, 0 for a cut
  // made in memory that holds data at every point of the step.
  TakenCut(const PlotCut& gains, int stepDeg, bool overGround, int fileCount);
  explicit TakenCut(const CutValues& cut);

  int count() const { return static_cast<int>(angles_.size()); }
  // The degrees between neighbouring points; 0 when they lie at uneven angles.
  int stepDeg() const { return stepDeg_; }
  bool overGround() const { return overGround_; }
  double angleDeg(int k) const { return angles_[static_cast<std::size_t>(k)]; }
  // True when the file gave point k (directly or by the mirror of a half pattern).
  bool given(int k) const { return given_[static_cast<std::size_t>(k)]; }
  bool complete() const { return givenCount_ == count(); }
  int givenCount() const { return givenCount_; }
  // What orders the gains: the stored single-precision gain of a plot, or the
  // hundredths of a cut of its own.
  double level(int k) const { return levels_[static_cast<std::size_t>(k)]; }
  // The gain as the decimal the file gave, in hundredths of a dB (relative to
  // the reference for a plot's cut).
  double hundredths(int k) const { return hundredths_[static_cast<std::size_t>(k)]; }

  // The point next to k the given way, when the file gave it: round through 0/360
  // on a full circle, nothing beyond 0 or 180 over ground.
  std::optional<int> next(int k, Way way) const;
  // True when the way from k leads beyond 0 or 180 degrees of a cut over ground.
  bool atGround(int k, Way way) const;
  // The degrees from point k the given way to point n (0 when they are one).
  double apartDeg(int k, int n, Way way) const;
  // The point at an angle, when the angle is one of the cut's and the file gave it.
  std::optional<int> pointAt(double atDeg) const;
  // The gain at an angle in hundredths: a point's, or between two points given
  // on either side of it, the straight line in dB between them; nothing at a
  // point the file did not give, or beyond the points over ground.
  std::optional<double> hundredthsAt(double atDeg) const;
  // The point that stands for an angle: the one there, else the nearer of the
  // two given on either side (the lower of equally near ones).
  std::optional<int> pointNear(double atDeg) const;

 private:
  // Where an angle lies: the point there, or the two on either side of it.
  struct Place {
    std::optional<int> at;
    std::optional<int> low;
    std::optional<int> high;
  };
  Place placeOf(double atDeg) const;
  void countGiven();

  int stepDeg_;
  bool overGround_;
  std::vector<double> angles_;
  std::vector<double> levels_;
  std::vector<double> hundredths_;
  std::vector<bool> given_;
  int givenCount_ = 0;
};

// The angles of a cut without data, as runs of neighbouring points: "200° to 358°",
// "91°", joined by ", "; empty when every point has data. The degree sign is UTF-8.
std::string missingAnglesText(const TakenCut& cut);

}  // namespace qz
