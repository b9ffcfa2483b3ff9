// Renders a figure into the bytes of an SVG, PDF or PNG file: a cairo surface
// that writes into a string, the figure's parts drawn on it in order.
#include "export/figure_document.h"

#include "export/cairo_library.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <memory>

#include "export/figure_canvas.h"
#include "export/figure_table.h"
#include "export/figure_texts.h"
#include "export/plot_figure.h"
#include "platform/host/host_error.h"
#include "platform/host/png_writer.h"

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
  void operator()(cairo_surface_t* surface) const { cairo().surface_destroy(surface); }
};
struct ContextDeleter {
  void operator()(cairo_t* cr) const { cairo().destroy(cr); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

void check(cairo_status_t status) {
  if (status != CAIRO_STATUS_SUCCESS) {
    throw FigureError(std::string("cannot draw the picture: ") + cairo().status_to_string(status));
  }
}

Surface surfaceFor(FigureFormat format, FigureSize size, std::string& sink) {
  switch (format) {
    case FigureFormat::Svg:
      return Surface(cairo().svg_surface_create_for_stream(appendToString, &sink, size.width, size.height));
    case FigureFormat::Pdf: {
      Surface surface(cairo().pdf_surface_create_for_stream(appendToString, &sink, size.width, size.height));
      cairo().pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "qzview");
      return surface;
    }
    case FigureFormat::Png:
      break;
  }
  return Surface(cairo().image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(std::lround(size.width)),
                                            static_cast<int>(std::lround(size.height))));
}

// The samples of an RGB24 image surface, for the host's PNG encoder, which
// writes such pictures several times faster than cairo's own.
RgbPicture rgbPictureOf(cairo_surface_t* image) {
  cairo().surface_flush(image);
  RgbPicture picture{cairo().image_surface_get_width(image), cairo().image_surface_get_height(image), {}};
  picture.rgb.resize(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 3);
  const unsigned char* data = cairo().image_surface_get_data(image);
  const int stride = cairo().image_surface_get_stride(image);
  std::uint8_t* out = picture.rgb.data();
  for (int y = 0; y < picture.height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < picture.width; ++x, out += 3) {
      out[0] = static_cast<std::uint8_t>(row[x] >> 16);
      out[1] = static_cast<std::uint8_t>(row[x] >> 8);
      out[2] = static_cast<std::uint8_t>(row[x]);
    }
  }
  return picture;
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
  cairo().set_source_rgb(cr, 1, 1, 1);
  cairo().paint(cr);
  const FigureCanvas canvas(cr, layout.unit);
  drawHeading(canvas, model, layout.heading);
  drawPlot(canvas, model, layout.plot);
  drawLegend(canvas, model, layout.legend);
  if (model.figuresTable) drawFigureTable(canvas, model, layout.table);
}

std::string renderFigure(const FigureModel& model, FigureFormat format, FigureSize size) {
  std::string bytes;
  Surface surface = surfaceFor(format, size, bytes);
  check(cairo().surface_status(surface.get()));
  {
    Context cr(cairo().create(surface.get()));
    drawFigure(cr.get(), model, size);
    check(cairo().status(cr.get()));
  }
  if (format == FigureFormat::Png) {
    try {
      const std::vector<std::uint8_t> png = encodeRgbPng(rgbPictureOf(surface.get()));
      bytes.assign(png.begin(), png.end());
    } catch (const HostError& error) {
      throw FigureError(error.what());
    }
  } else {
    cairo().surface_finish(surface.get());
    check(cairo().surface_status(surface.get()));
  }
  return bytes;
}

}  // namespace qz
