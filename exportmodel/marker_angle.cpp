/*
 * Brings angles from -360 to 360 degrees into one turn, so -90 becomes 270.
 */
#include "exportmodel/marker_angle.h"

namespace qz {

std::optional<double> markerAngleOf(double degrees) {
  constexpr double fullCircleDeg = 360;
  // Written as a negated range so that NaN is refused too.
  if (!(degrees >= -fullCircleDeg && degrees <= fullCircleDeg)) return std::nullopt;
  if (degrees < 0) degrees += fullCircleDeg;
  return degrees == fullCircleDeg ? 0.0 : degrees;
}

}  // namespace qz
