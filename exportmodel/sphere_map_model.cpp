/*
 * Samples a pattern table over a grid of directions, zenith first, and notes the strongest gain on
 * the way; title, facts and cuts keep their defaults.
 */
#include "exportmodel/sphere_map_model.h"

#include <algorithm>

namespace qz {

SphereMapModel sphereMapModel(const nec::PatternTable& table, nec::Polarization polarization, int stepDeg,
                              const GainUnit& unit) {
  SphereMapModel model;
  model.unit = unit;
  // A step of 0 or less would keep the loops below from ending.
  model.stepDeg = std::max(stepDeg, 1);
  model.lowestElevationDeg = table.freeSpace() ? -90 : 0;
  for (int elevation = 90; elevation >= model.lowestElevationDeg; elevation -= model.stepDeg) {
    std::vector<std::optional<double>>& row = model.gains.emplace_back();
    for (int azimuth = 0; azimuth <= 360; azimuth += model.stepDeg) {
      const std::optional<nec::PatternRow> found = table.row(elevation, azimuth % 360);
      row.push_back(found ? std::optional(nec::rowGain(*found, polarization)) : std::nullopt);
      // Column 360 repeats azimuth 0, so it never sets the peak; the strict comparison keeps the
      // first of equal gains.
      if (!row.back() || azimuth == 360) continue;
      if (!model.peak || *row.back() > model.peak->gainDbi)
        model.peak = SpherePeak{double(azimuth), double(elevation), *row.back()};
    }
  }
  return model;
}

FigureSize defaultSphereMapSize(const SphereMapModel& model) {
  return {1000, model.lowestElevationDeg < 0 ? 640.0 : 420.0};
}

}  // namespace qz
