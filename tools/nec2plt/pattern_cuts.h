// The two cuts of a plot file taken from NEC's radiation pattern rows: the
// azimuth cut at one elevation and the elevation cut at one azimuth, from the
// horizon over the zenith (and, in free space, on below the horizon). Without a
// request, the azimuth cut lies at the elevation of the greatest gain and the
// elevation cut at the azimuth of the azimuth cut's greatest gain.
#pragma once

#include <optional>
#include <vector>

#include "tools/nec2plt/nec_output.h"

namespace qz::nec {

struct CutRequest {
  std::optional<double> elevationDeg;  // of the azimuth cut; else where the gain is greatest
  std::optional<double> azimuthDeg;    // of the elevation cut; else where the azimuth cut peaks
  int stepDeg = 1;                     // 1 or 2
  bool half = false;                   // 0 to 180 degrees only (181 or 91 points)
};

struct PatternCuts {
  double elevationDeg;
  double azimuthDeg;
  std::vector<double> azimuthGains;    // dBi by azimuth, noRadiationDb where none
  std::vector<double> elevationGains;  // dBi by elevation angle 0, step, ...
};

// The number of points of each cut.
int pointCount(const CutRequest& request);

// The azimuth of a cut's greatest gain (the first of equal ones, within 0.005 dB).
double azimuthOfMaximum(const std::vector<double>& azimuthGains, int stepDeg);

// Throws ConversionError when the rows do not cover a point of a cut.
PatternCuts extractCuts(const std::vector<PatternRow>& rows, bool freeSpace, const CutRequest& request);

}  // namespace qz::nec
