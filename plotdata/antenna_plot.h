// Everything taken from one source of a pattern (a plot file, or a view of a
// NEC-2 run): an AntennaPlot with its texts, its frequency, and its cuts, each
// with its caption, the angle it lies at, its reference gain and its gains.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "plotdata/cut_values.h"
#include "plotdata/pattern_cut.h"

namespace qz {

inline constexpr int cutSize = 361;  // whole degrees 0 to 360

// Gains in dB relative to the cut's reference gain, by whole degree; element 360
// repeats element 0. At a step of 2 degrees only the even elements carry data.
using PlotCut = std::array<float, cutSize>;

// Where a number of the file was not one: the reader took the number its leading
// characters form (0 when none), as it always has; the figures' report names it.
enum class NumberPlace { ReferenceGain, PointCount, Point };

struct OddNumber {
  PatternCut cut = PatternCut::Azimuth;  // of the section the number stands in
  NumberPlace place = NumberPlace::Point;
  int point = 0;     // the point's index in its section, for a data field
  std::string text;  // the field or the number's text as the file holds it
  double value = 0;  // what the reader took it for

  bool operator==(const OddNumber&) const = default;
};

// One cut of a plot.
struct CutData {
  // "10° elevation" (code page 437) for an azimuth cut taken at 10 degrees,
  // empty for one at 0 (a "0" line of the file).
  std::string caption;
  // The angle the cut lies at, in degrees; nothing when the file's line is no
  // number.
  std::optional<double> angleDeg;
  float referenceGain = 0;  // dBi, the gain the cut's values are relative to
  std::string legend;       // the "0 dB = " text of the reference gain
  PlotCut gains{};
  // The cut's points as the source gave them; 0 for a cut made in memory,
  // whose gains hold data at every point of the step.
  int pointCount = 0;
  // The cut as its source gave it, where its points do not lie on the whole
  // degrees of the gains above, which draw it resampled: its figures are taken
  // from these points. Nothing where the gains are the source's own points.
  std::shared_ptr<const CutValues> givenCut;

  bool operator==(const CutData&) const = default;
};

class AntennaPlot {
 public:
  std::string title;
  std::string groundText;
  bool overGround = false;
  std::string frequencyLabel;          // "14.2 MHz", as the page shows it
  std::optional<double> frequencyMhz;  // nothing when a plot file's line 3 is no number
  int angleStep = 0;                   // degrees between the points of both cuts
  int angleSpan = 0;                   // of the azimuth cut as loaded: 180 for a half pattern, else 360
  // The numbers the reader could not read as the format writes them, in file order.
  std::vector<OddNumber> oddNumbers;

  // A cut of the plot; nothing where the source had none.
  std::optional<CutData>& cut(PatternCut which) { return cuts_[cutIndex(which)]; }
  const std::optional<CutData>& cut(PatternCut which) const { return cuts_[cutIndex(which)]; }
  bool hasCut(PatternCut which) const { return cut(which).has_value(); }
  // True for an elevation cut over ground: it runs from the horizon over the
  // zenith to the far horizon, 0 to 180 degrees.
  bool endsAtGround(PatternCut which) const { return which == PatternCut::Elevation && overGround; }

  bool operator==(const AntennaPlot&) const = default;

 private:
  std::array<std::optional<CutData>, patternCuts.size()> cuts_;
};

}  // namespace qz
