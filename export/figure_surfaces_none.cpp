// Builds without cairo (QZVIEW_EXPORT=OFF) keep the table of formats for the
// command line but draw nothing: qzview --export says so before any surface.
#include "export/figure_surfaces.h"

namespace qz {

cairo_surface_t* svgSurface(std::string&, double, double) { return nullptr; }
cairo_surface_t* pdfSurface(std::string&, double, double) { return nullptr; }
cairo_surface_t* imageSurface(std::string&, double, double) { return nullptr; }

}  // namespace qz
