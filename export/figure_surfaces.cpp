// The cairo surfaces of the export formats.
#include "export/figure_surfaces.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>

#include <cmath>

#include "export/cairo_library.h"

namespace qz {
namespace {

// Cairo calls this with each piece of the file; it must not let an exception
// pass, so a failure to grow the buffer becomes cairo's write error.
cairo_status_t appendToString(void* closure, const unsigned char* data, unsigned int length) {
  try {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  } catch (...) {
    return CAIRO_STATUS_WRITE_ERROR;
  }
}

cairo_surface_t* svgSurface(std::string& sink, double width, double height) {
  return cairo().svg_surface_create_for_stream(appendToString, &sink, width, height);
}

cairo_surface_t* pdfSurface(std::string& sink, double width, double height) {
  cairo_surface_t* surface = cairo().pdf_surface_create_for_stream(appendToString, &sink, width, height);
  cairo().pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "qzview");
  return surface;
}

cairo_surface_t* imageSurface(double width, double height) {
  return cairo().image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(std::lround(width)),
                                      static_cast<int>(std::lround(height)));
}

}  // namespace

cairo_surface_t* figureSurface(FigureFormat format, std::string& sink, double width, double height) {
  switch (format) {
    case FigureFormat::Svg: return svgSurface(sink, width, height);
    case FigureFormat::Pdf: return pdfSurface(sink, width, height);
    case FigureFormat::Png: return imageSurface(width, height);
  }
  return nullptr;
}

}  // namespace qz
