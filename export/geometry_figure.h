// The structure of a NEC model drawn as a figure for reports, from its model
// (exportmodel/geometry_figure_model.h). Several models into one PDF give a
// page each: a booklet of a folder.
#pragma once

#include <cairo.h>

#include <optional>
#include <string>
#include <vector>

#include "exportmodel/figure_format.h"
#include "exportmodel/figure_layout.h"
#include "exportmodel/geometry_figure_model.h"

namespace qz {

void drawGeometryFigure(cairo_t* cr, const GeometryFigureModel& model, FigureSize size);

// One page for each model: a PDF of several pages, or an SVG or PNG of one
// (FigureError for several); a PNG states `dotsPerInch` when it is given.
std::string renderGeometryFigures(const std::vector<GeometryFigureModel>& models, FigureFormat format, FigureSize size,
                                  std::optional<int> dotsPerInch = std::nullopt);

}  // namespace qz
