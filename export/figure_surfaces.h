// The cairo surface each export format is drawn on: a vector surface writes its
// file's bytes into `sink` as it is drawn, an image surface keeps its pixels for
// the PNG encoder.
#pragma once

#include <cairo.h>

#include <string>

#include "exportmodel/figure_format.h"

namespace qz {

// The surface of a picture of width x height (pixels for an image, points for
// a vector format).
cairo_surface_t* figureSurface(FigureFormat format, std::string& sink, double width, double height);

}  // namespace qz
