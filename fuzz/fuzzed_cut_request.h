// The cut request of nec2plt that a fuzzed input's first byte picks: step 1 or
// 2, whole or half pattern, and an elevation and azimuth of the cuts each given
// or left to the greatest gain, so both harnesses of nec2plt reach every kind.
#pragma once

#include <cstdint>

#include "necdata/pattern_cuts.h"

namespace qz::fuzz {

inline nec::CutRequest cutRequestOf(std::uint8_t choice) {
  constexpr double elevations[] = {0, 15, -90};
  constexpr double azimuths[] = {0, 90, 1e9};
  nec::CutRequest request;
  request.stepDeg = (choice & 1) != 0 ? 2 : 1;
  request.half = (choice & 2) != 0;
  const int elevation = choice >> 2 & 3;
  const int azimuth = choice >> 4 & 3;
  if (elevation != 3) request.elevationDeg = elevations[elevation];
  if (azimuth != 3) request.azimuthDeg = azimuths[azimuth];
  return request;
}

}  // namespace qz::fuzz
