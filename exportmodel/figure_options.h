// What a figure for reports may show beyond the screen's view: its own heading,
// the polar plot's range and rings, the way azimuth angles run, the
// rectangular plot from -180 degrees, traces on their own references, both
// cuts side by side, and the size of its texts and the resolution of a PNG.
#pragma once

#include <optional>
#include <string>

namespace qz {

// How azimuth angles run round a polar figure: NEC's way as the screen draws
// them (0 at the top, counter-clockwise), a compass's (0 at the top,
// clockwise) or mathematics' (0 at the right, counter-clockwise).
enum class AngleConvention { Nec, Compass, Math };

struct FigureOptions {
  std::optional<std::string> title;               // in place of the heading's title
  std::optional<std::string> subtitle;            // a line of its own under the title
  std::optional<float> rangeDb;                   // polar: the gain of the inmost ring, dB below 0
  std::optional<float> ringStepDb;                // polar: dB between rings; rectangular: between levels
  AngleConvention angles = AngleConvention::Nec;  // of polar azimuth cuts
  bool fromMinus180 = false;                      // rectangular, full span: angles -180 to 180
  bool normalize = true;                          // else each trace on its own reference
  bool bothCuts = false;                          // the azimuth and the elevation cut side by side
  std::optional<double> fontSizePt;               // the legend's text; the others in proportion
  int dpi = 96;                                   // the resolution a PNG file states, dots per inch
  double devicePerPoint = 1;                      // pixels or points of the picture per point
};

// The polar plot's range below 0 dB, 40 dB unless asked.
inline float polarRangeDb(const FigureOptions& options) { return options.rangeDb.value_or(40.0f); }

}  // namespace qz
