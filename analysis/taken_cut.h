// A cut of a loaded plot as the figures take it: the points at 0, step, 2 step, ...
// degrees round the full circle (element 360 repeats 0 and is left out), or from 0
// to 180 degrees for an elevation cut over ground, each with the gain the screen
// draws there, and whether the file gave that point at all. A section with fewer
// points than its step needs leaves angles without data; the screen draws them at
// the reference, the figures never use them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plotdata/antenna_plot.h"

namespace qz {

enum class Way { Lower = -1, Higher = 1 };

class TakenCut {
 public:
  // `fileCount` is the section's point count as the file gave it, 0 for a cut
  // made in memory that holds data at every point of the step.
  TakenCut(const PlotCut& gains, int stepDeg, bool overGround, int fileCount);

  int count() const { return count_; }
  int stepDeg() const { return stepDeg_; }
  bool overGround() const { return overGround_; }
  int angleDeg(int k) const { return k * stepDeg_; }
  // True when the file gave point k (directly or by the mirror of a half pattern).
  bool given(int k) const { return given_[static_cast<std::size_t>(k)]; }
  bool complete() const { return givenCount_ == count_; }
  int givenCount() const { return givenCount_; }
  // The stored gain of point k, in dB relative to the reference.
  float stored(int k) const { return gains_[static_cast<std::size_t>(k * stepDeg_)]; }
  // The same gain as the decimal the file gave, in hundredths of a dB.
  double hundredths(int k) const;

  // The point next to k the given way, when the file gave it: round through 0/360
  // on a full circle, nothing beyond 0 or 180 over ground.
  std::optional<int> next(int k, Way way) const;
  // True when the way from k leads beyond 0 or 180 degrees of a cut over ground.
  bool atGround(int k, Way way) const;
  // The point at an angle, when the angle is one of the cut's and the file gave it.
  std::optional<int> pointAt(int angleDeg) const;

 private:
  const PlotCut& gains_;
  int stepDeg_;
  bool overGround_;
  int count_;
  std::vector<bool> given_;
  int givenCount_ = 0;
};

// The angles of a cut without data, as runs of neighbouring points: "200° to 358°",
// "91°", joined by ", "; empty when every point has data. The degree sign is UTF-8.
std::string missingAnglesText(const TakenCut& cut);

}  // namespace qz
