// The surfaces the export formats are drawn on (figure_format.h's table): a
// vector surface writes its file's bytes into `sink` as it is drawn, an image
// surface keeps its pixels. A build without --export has none of them.
#pragma once

#include <string>

#include "exportmodel/figure_format.h"

namespace qz {

cairo_surface_t* svgSurface(std::string& sink, double width, double height);
cairo_surface_t* pdfSurface(std::string& sink, double width, double height);
cairo_surface_t* imageSurface(std::string& sink, double width, double height);

}  // namespace qz
