// The map of the whole sphere drawn as a figure for reports, from its model
// (exportmodel/sphere_map_model.h).
#pragma once

#include <cairo.h>

#include <optional>
#include <string>

#include "exportmodel/figure_format.h"
#include "exportmodel/figure_layout.h"
#include "exportmodel/sphere_map_model.h"

namespace qz {

void drawSphereMap(cairo_t* cr, const SphereMapModel& model, FigureSize size);

// The picture of width x height (pixels for PNG, points for SVG and PDF); a
// PNG states `dotsPerInch` when it is given.
std::string renderSphereMap(const SphereMapModel& model, FigureFormat format, FigureSize size,
                            std::optional<int> dotsPerInch = std::nullopt);

}  // namespace qz
