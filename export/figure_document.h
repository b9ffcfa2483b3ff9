// A whole figure as the bytes of an SVG, PDF or PNG file: drawn with cairo on a
// surface that writes into memory, so that nothing reaches the disk until the
// picture is complete.
#pragma once

#include <cairo.h>

#include <functional>
#include <optional>
#include <string>

#include "exportmodel/figure_error.h"
#include "exportmodel/figure_format.h"
#include "exportmodel/figure_layout.h"
#include "exportmodel/figure_model.h"

namespace qz {

// The picture of width x height (pixels for PNG, points for SVG and PDF).
std::string renderFigure(const FigureModel& model, FigureFormat format, FigureSize size);

// A picture of any drawing: `draw` paints on a cairo context whose surface is
// `size` large; the result is encoded or finished as the format asks.
// A PNG states `dotsPerInch` in a pHYs chunk when it is given.
std::string renderDrawing(FigureFormat format, FigureSize size, const std::function<void(cairo_t*)>& draw,
                          std::optional<int> dotsPerInch = std::nullopt);

// A document of several pages of one size, each drawn by `draw` with its
// index; only a PDF holds more than one (FigureError for another format).
std::string renderPages(FigureFormat format, FigureSize size, std::size_t pages,
                        const std::function<void(cairo_t*, std::size_t)>& draw,
                        std::optional<int> dotsPerInch = std::nullopt);

// Draws the figure on a cairo context whose surface is `size` large.
void drawFigure(cairo_t* cr, const FigureModel& model, FigureSize size);

}  // namespace qz
