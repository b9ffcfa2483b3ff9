// The Okabe-Ito colours and the dash patterns of a figure's traces.
#include "export/trace_style.h"

#include <array>

namespace qz {
namespace {

constexpr TraceColour rgb(int red, int green, int blue) { return {red / 255.0, green / 255.0, blue / 255.0}; }

// Blue, vermillion, bluish green, reddish purple, orange, sky blue, black, yellow.
constexpr std::array<TraceColour, paletteSize> palette = {
    rgb(0x00, 0x72, 0xB2), rgb(0xD5, 0x5E, 0x00), rgb(0x00, 0x9E, 0x73), rgb(0xCC, 0x79, 0xA7),
    rgb(0xE6, 0x9F, 0x00), rgb(0x56, 0xB4, 0xE9), rgb(0x00, 0x00, 0x00), rgb(0xF0, 0xE4, 0x42),
};

// Solid, long dashes, short dashes, dash and dot, dots, dash and two dots,
// long and short dashes, very long dashes, dash and three dots: nine, so that
// the first eight traces differ in their dashes alone. The lines have round
// caps, which make each dash half a width longer at both ends and a dash of
// almost no length a dot.
constexpr double dot = 0.01;
const std::array<std::vector<double>, 9> dashPatterns = {{
    {},
    {6.0, 3.5},
    {2.5, 3.0},
    {6.0, 3.0, dot, 3.0},
    {dot, 2.2},
    {6.0, 3.0, dot, 2.5, dot, 3.0},
    {7.0, 3.0, 2.0, 3.0},
    {10.0, 4.0},
    {6.0, 3.0, dot, 2.5, dot, 2.5, dot, 3.0},
}};

}  // namespace

TraceStyle traceStyle(std::size_t index) {
  return {palette[index % palette.size()], dashPatterns[index % dashPatterns.size()]};
}

}  // namespace qz
