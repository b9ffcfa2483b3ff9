// The Okabe-Ito colours and the dash patterns of a figure's traces.
#include "exportmodel/trace_style.h"

#include <array>

namespace qz {
namespace {

constexpr TraceColour rgb(int red, int green, int blue) { return {red / 255.0, green / 255.0, blue / 255.0}; }

// Blue, vermillion, bluish green, reddish purple, orange, sky blue, black, yellow.
// Orange, sky blue and yellow are darker than Okabe and Ito's own (E69F00,
// 56B4E9, F0E442), which stand at 2.3, 2.3 and 1.3 to 1 against white paper:
// at the same hue each is made just dark enough for 3 to 1, the least a line
// needs to be seen.
constexpr std::array<TraceColour, paletteSize> palette = {
    rgb(0x00, 0x72, 0xB2), rgb(0xD5, 0x5E, 0x00), rgb(0x00, 0x9E, 0x73), rgb(0xCC, 0x79, 0xA7),
    rgb(0xB8, 0x7F, 0x00), rgb(0x2A, 0x9B, 0xDF), rgb(0x00, 0x00, 0x00), rgb(0x8C, 0x82, 0x00),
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
