// Renders a figure into the bytes of an SVG, PDF or PNG file: a cairo surface
// that writes into a string, the figure's parts drawn on it in order.
#include "export/figure_document.h"

#include "export/cairo_library.h"
#include "export/figure_fonts.h"

#include <cairo.h>

#include <cstdint>
#include <memory>

#include "export/figure_canvas.h"
#include "export/figure_legend.h"
#include "export/figure_surfaces.h"
#include "export/figure_table.h"
#include "export/plot_figure.h"
#include "platform/pictures/png_writer.h"
#include "platform/runtime/host_error.h"

namespace qz {
namespace {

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

void drawFigure(cairo_t* cr, const FigureModel& model, FigureSize size) {
  const FigureLayout layout = layoutFigure(model, size);
  cairo().set_source_rgb(cr, 1, 1, 1);
  cairo().paint(cr);
  const FigureCanvas canvas(cr, layout.unit, layout.textUnit);
  drawHeading(canvas, model, layout.heading);
  if (model.elevationCut) {
    drawPanel(canvas, model, layout.plot);
    drawPanel(canvas, *model.elevationCut, layout.secondPlot);
  } else {
    drawPlot(canvas, model, layout.plot);
  }
  drawLegend(canvas, model, layout.legend);
  if (model.figuresTable) drawFigureTable(canvas, model, layout.table);
}

std::string renderFigure(const FigureModel& model, FigureFormat format, FigureSize size) {
  return renderDrawing(
      format, size, [&](cairo_t* cr) { drawFigure(cr, model, size); }, model.options.dpi);
}

std::string renderDrawing(FigureFormat format, FigureSize size, const std::function<void(cairo_t*)>& draw,
                          std::optional<int> dotsPerInch) {
  return renderPages(
      format, size, 1, [&](cairo_t* cr, std::size_t) { draw(cr); }, dotsPerInch);
}

std::string renderPages(FigureFormat format, FigureSize size, std::size_t pages,
                        const std::function<void(cairo_t*, std::size_t)>& draw, std::optional<int> dotsPerInch) {
  const ExportFormat& row = exportFormatOf(format);
  if (pages != 1 && format != FigureFormat::Pdf) throw FigureError("only a PDF holds several pages");
  std::string bytes;
  Surface surface(figureSurface(format, bytes, size.width, size.height));
  check(cairo().surface_status(surface.get()));
  {
    Context cr(cairo().create(surface.get()));
    if (row.image) hintFigureTextForRaster(cr.get());
    for (std::size_t page = 0; page < pages; ++page) {
      if (page > 0) cairo().show_page(cr.get());
      draw(cr.get(), page);
    }
    check(cairo().status(cr.get()));
  }
  if (row.image) {
    try {
      const std::vector<std::uint8_t> png = encodeRgbPng(rgbPictureOf(surface.get()), PngOptions{dotsPerInch});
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
