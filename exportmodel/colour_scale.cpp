/*
 * Finds a colour by linear interpolation, channel by channel, between the two neighbouring anchors
 * of a fixed table.
 */
#include "exportmodel/colour_scale.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qz {
namespace {

// Ten colours evenly along the scale, from #440154 to #FDE725.
constexpr std::array<TraceColour, 10> anchors = {{
    {0x44 / 255.0, 0x01 / 255.0, 0x54 / 255.0},
    {0x48 / 255.0, 0x28 / 255.0, 0x78 / 255.0},
    {0x3E / 255.0, 0x4A / 255.0, 0x89 / 255.0},
    {0x31 / 255.0, 0x68 / 255.0, 0x8E / 255.0},
    {0x26 / 255.0, 0x82 / 255.0, 0x8E / 255.0},
    {0x1F / 255.0, 0x9E / 255.0, 0x89 / 255.0},
    {0x35 / 255.0, 0xB7 / 255.0, 0x79 / 255.0},
    {0x6D / 255.0, 0xCD / 255.0, 0x59 / 255.0},
    {0xB4 / 255.0, 0xDE / 255.0, 0x2C / 255.0},
    {0xFD / 255.0, 0xE7 / 255.0, 0x25 / 255.0},
}};

}  // namespace

TraceColour scaleColour(double fraction) {
  // NaN is replaced first because it would pass through the clamp, and converting it to an index
  // is undefined.
  const double at = std::clamp(std::isfinite(fraction) ? fraction : 0.0, 0.0, 1.0) * (anchors.size() - 1);
  // Held at 8 so that low + 1 stays in the table: fraction 1 gives at = 9, low = 8 and t = 1, the
  // last anchor. Fraction 0.5 gives 4.5, halfway between anchors 4 and 5.
  const std::size_t low = std::min(static_cast<std::size_t>(at), anchors.size() - 2);
  const double t = at - static_cast<double>(low);
  const TraceColour& a = anchors[low];
  const TraceColour& b = anchors[low + 1];
  return {a.red + (b.red - a.red) * t, a.green + (b.green - a.green) * t, a.blue + (b.blue - a.blue) * t};
}

}  // namespace qz
