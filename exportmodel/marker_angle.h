// The angle of a --marker value, apart from the figure's drawing, so that the
// command line reads it also where --export is left out (no cairo).
#pragma once

#include <optional>

namespace qz {

// The marker angle a --marker value gives: from -360 to 360 degrees, negative
// angles taken + 360, 360 as 0; nothing for any other value.
std::optional<double> markerAngleOf(double degrees);

}  // namespace qz
