// A map of the whole sphere as a figure for reports: the gain over azimuth
// (0 to 360 degrees across) and elevation (-90 to 90 up, or 0 to 90 over
// ground) as colours, with a colour bar in the gain unit, contour lines every
// 3 dB below the peak down to the range, the peak marked with its direction
// and gain, and the present cuts as lines. Made from the pattern of one
// frequency in one polarisation, as the screen's cuts are.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "exportmodel/figure_layout.h"
#include "necdata/pattern_cuts.h"
#include "plotdata/gain_unit.h"

namespace qz {

struct SpherePeak {
  double azimuthDeg;
  double elevationDeg;
  double gainDbi;
};

struct SphereMapModel {
  std::string title;
  std::string facts;  // the frequency, the ground, the polarisation
  GainUnit unit;
  int stepDeg = 2;
  double lowestElevationDeg = -90;  // 0 over ground
  // Rows from the zenith down to the lowest elevation, columns from azimuth 0
  // to 360 (the last repeats the first), at the step; gains in dBi, nothing
  // where the pattern has no direction or no radiation.
  std::vector<std::vector<std::optional<double>>> gains;
  std::optional<SpherePeak> peak;
  double rangeDb = 40;  // the map's colours and contours reach this far below the peak
  std::optional<double> azimuthCutElevationDeg;
  std::optional<double> elevationCutAzimuthDeg;
};

// The gains of the pattern over the sphere at the step, and its peak (of
// equal gains the first, from the zenith down and from azimuth 0 round).
// Throws nec::ConversionError for a polarisation the rows cannot give.
SphereMapModel sphereMapModel(const nec::PatternTable& table, nec::Polarization polarization, int stepDeg,
                              const GainUnit& unit);

// 1000 x 640 for the whole sphere, 1000 x 420 over ground.
FigureSize defaultSphereMapSize(const SphereMapModel& model);

}  // namespace qz
