// How each trace of a figure looks: a colour of the Okabe-Ito palette, which
// readers with any common colour-vision deficiency tell apart, and a dash
// pattern of its own, so that a grey-scale print tells them apart too.
#pragma once

#include <cstddef>
#include <vector>

namespace qz {

struct TraceColour {
  double red, green, blue;  // 0 to 1
};

struct TraceStyle {
  TraceColour colour;
  // Lengths of dashes and gaps in line widths; empty for a solid line.
  std::vector<double> dashes;
};

// The palette's colours in their order of use (the yellow, the weakest on white, last).
inline constexpr std::size_t paletteSize = 8;

// The style of the trace with this index; colours repeat after eight traces
// and dashes after nine, so 72 traces look different.
TraceStyle traceStyle(std::size_t index);

}  // namespace qz
