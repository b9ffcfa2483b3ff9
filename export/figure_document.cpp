// Renders a figure into the bytes of an SVG, PDF or PNG file: a cairo surface
// that writes into a string, the figure's parts drawn on it in order.
#include "export/figure_document.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>

#include "export/figure_canvas.h"
#include "export/figure_table.h"
#include "export/figure_texts.h"
#include "export/plot_figure.h"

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

struct SurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

void check(cairo_status_t status) {
  if (status != CAIRO_STATUS_SUCCESS) {
    throw FigureError(std::string("cannot draw the picture: ") + cairo_status_to_string(status));
  }
}

Surface surfaceFor(FigureFormat format, FigureSize size, std::string& sink) {
  switch (format) {
    case FigureFormat::Svg:
      return Surface(cairo_svg_surface_create_for_stream(appendToString, &sink, size.width, size.height));
    case FigureFormat::Pdf: {
      Surface surface(cairo_pdf_surface_create_for_stream(appendToString, &sink, size.width, size.height));
      cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "qzview");
      return surface;
    }
    case FigureFormat::Png:
      break;
  }
  return Surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(std::lround(size.width)),
                                            static_cast<int>(std::lround(size.height))));
}

}  // namespace

FigureFormat figureFormatFor(const std::string& path) {
  const std::size_t dot = path.rfind('.');
  std::string extension = dot == std::string::npos ? "" : path.substr(dot + 1);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == "svg") return FigureFormat::Svg;
  if (extension == "pdf") return FigureFormat::Pdf;
  return FigureFormat::Png;
}

void drawFigure(cairo_t* cr, const FigureModel& model, FigureSize size) {
  const FigureLayout layout = layoutFigure(model, size);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  const FigureCanvas canvas(cr, layout.unit);
  drawHeading(canvas, model, layout.heading);
  drawPlot(canvas, model, layout.plot);
  drawLegend(canvas, model, layout.legend);
  if (model.figuresTable) drawFigureTable(canvas, model, layout.table);
}

std::string renderFigure(const FigureModel& model, FigureFormat format, FigureSize size) {
  std::string bytes;
  Surface surface = surfaceFor(format, size, bytes);
  check(cairo_surface_status(surface.get()));
  {
    Context cr(cairo_create(surface.get()));
    drawFigure(cr.get(), model, size);
    check(cairo_status(cr.get()));
  }
  if (format == FigureFormat::Png) {
    cairo_surface_flush(surface.get());
    check(cairo_surface_write_to_png_stream(surface.get(), appendToString, &bytes));
  } else {
    cairo_surface_finish(surface.get());
    check(cairo_surface_status(surface.get()));
  }
  return bytes;
}

}  // namespace qz
