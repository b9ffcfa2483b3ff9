// The figures' faces from the font files give what cairo gives through
// fontconfig: the same advances, the same raster pixels, the same SVG.
#include <gtest/gtest.h>

#include <cairo-svg.h>
#include <cairo.h>

#include <string>
#include <vector>

#include "export/figure_fonts.h"

namespace qz {
namespace {

constexpr const char* sample = "Azimuth \u22123.2 dB \u2026 0\u00b0 Wg fi";

enum class Faces { FromFiles, ThroughFontconfig };

void select(cairo_t* cr, Faces faces, bool bold) {
  if (faces == Faces::FromFiles) {
    selectFigureFont(cr, bold);
  } else {
    selectFigureFontThroughFontconfig(cr, bold);
  }
}

// Texts of both weights at sizes of the figures, on a raster picture.
std::vector<unsigned char> rasterPixels(Faces faces, std::vector<double>& advances) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 420, 160);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  // Only the file route gets this call; the fontconfig route is drawn without it, so equal pixels
  // mean that the call brings both to the same raster text.
  if (faces == Faces::FromFiles) hintFigureTextForRaster(cr);
  cairo_set_source_rgb(cr, 0, 0, 0.5);
  // Six lines of text, two weights by three sizes, 24 pixels apart: the baselines are 20, 44, 68,
  // 92, 116 and 140, inside the height of 160.
  double y = 20;
  for (const bool bold : {false, true}) {
    for (const double size : {9.3, 11.0, 14.6}) {
      select(cr, faces, bold);
      cairo_set_font_size(cr, size);
      cairo_text_extents_t extents;
      cairo_text_extents(cr, sample, &extents);
      advances.push_back(extents.x_advance);
      cairo_move_to(cr, 3.4, y);
      cairo_show_text(cr, sample);
      y += 24;
    }
  }
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  std::vector<unsigned char> pixels(data, data + cairo_image_surface_get_stride(surface) * 160);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return pixels;
}

cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

std::string svgText(Faces faces) {
  std::string bytes;
  cairo_surface_t* surface = cairo_svg_surface_create_for_stream(append, &bytes, 420, 100);
  cairo_t* cr = cairo_create(surface);
  for (const bool bold : {false, true}) {
    select(cr, faces, bold);
    cairo_set_font_size(cr, 12.5);
    cairo_move_to(cr, 2.5, bold ? 60 : 20);
    cairo_show_text(cr, sample);
  }
  cairo_destroy(cr);
  // Finishing writes out the rest of the document through append, so bytes must not be read before
  // it.
  cairo_surface_finish(surface);
  cairo_surface_destroy(surface);
  // The surface's number counts every surface the process made.
  const std::size_t id = bytes.find("id=\"surface");
  // The 4 skips id= and its opening quote, so the search finds the closing one: id="surface12" is
  // cut down to its last quote. A text without the attribute stays as it is.
  if (id != std::string::npos) bytes.erase(id, bytes.find('"', id + 4) - id);
  return bytes;
}

TEST(FigureFonts, TheFilesGiveWhatFontconfigGives) {
  if (!figureFontsFromFiles()) GTEST_SKIP() << "the build found no DejaVu Sans files: fontconfig is used";
  std::vector<double> fromFiles, throughFontconfig;
  // The two calls also fill the vectors of advances, so this line has to run before they are
  // compared.
  EXPECT_TRUE(rasterPixels(Faces::FromFiles, fromFiles) == rasterPixels(Faces::ThroughFontconfig, throughFontconfig));
  EXPECT_EQ(fromFiles, throughFontconfig);
  EXPECT_EQ(svgText(Faces::FromFiles), svgText(Faces::ThroughFontconfig));
}

}  // namespace
}  // namespace qz
