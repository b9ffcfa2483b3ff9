// The readout of the pattern cursor: the angle, the gain relative to the page's
// 0 dB and the absolute gain in the legend's unit, in comparison mode also the
// other antenna's absolute gain there and the difference, and on a NEC source
// the polarisation whose gain the page shows. It stands in a small
// box in the help box's frame style where it covers no text of the page and no
// other box, and, in one line, in the window's title bar.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/cut_figures.h"
#include "display/antenna_pages.h"
#include "display/shown_plot.h"
#include "display/view_state.h"
#include "platform/machine/emulated_display.h"
#include "plotdata/gain_unit.h"

namespace qz {

// Gains in hundredths of a dB, exact for the decimals of plot files.
struct CursorReadout {
  PatternCut cut = PatternCut::Azimuth;
  int angleDeg = 0;
  double relativeHundredths = 0;  // to the page's 0 dB, as the trace stands
  double absoluteHundredths = 0;  // in the unit, dBd or dBi
  bool comparison = false;
  std::optional<double> otherAbsoluteHundredths;  // nothing where the other has no point
  std::string unit;
  std::string polarisation;  // of a NEC source: the gain it shows; empty for a plot file

  std::optional<double> differenceHundredths() const {
    if (!otherAbsoluteHundredths) return std::nullopt;
    return absoluteHundredths - *otherAbsoluteHundredths;
  }
};

// The readout of `shown` at a data angle of its view; `other` counts only in
// comparison mode.
CursorReadout cursorReadout(const Antenna& shown, const Antenna& other, bool comparison, const ViewState& view,
                            DisplayMode mode, const GainUnit& unit, int angleDeg);

// The lines of the box, frame included, in code page 437; all of one width.
std::vector<std::string> readoutBoxLines(const CursorReadout& readout);
inline constexpr int readoutBoxWidth = 11;

// The readout in one line of UTF-8, as the title bar shows it:
// "Az 45°  -3.21 dB  7.64 dBd", in comparison mode with "  other ...  diff ...".
std::string readoutLine(const CursorReadout& readout);

// The text cell of the box's top-left corner, for a box of `rows` lines on
// `page`. Polar plots: column 1 from row 14, left of the plot in every mode and
// below the hint's row. Rectangular plots: inside the plot, at one of four
// places clear of every text and box of the page (columns 8 and 20 from row 3,
// columns 20 and 32 ending in row 21): of those the cursor line does not run
// through, the one over the fewest lit pixels, the first of equals.
struct TextCell {
  int row;
  int column;
  bool operator==(const TextCell&) const = default;
};
TextCell readoutBoxPlace(const ShownPlot& plot, int angleDeg, int rows, const EmulatedDisplay& display, int page);

}  // namespace qz
