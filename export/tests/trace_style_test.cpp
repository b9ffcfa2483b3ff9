// The traces' looks: every colour stands out from white paper, and printed in
// grey the nine dash patterns still differ from one another.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>

#include "export/figure_canvas.h"
#include "export/plot_figure.h"
#include "exportmodel/trace_style.h"

namespace qz {
namespace {

// The relative luminance of an sRGB colour, as WCAG defines it.
double luminance(double red, double green, double blue) {
  const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue);
}

TEST(TraceStyle, EveryColourStandsOutFromWhite) {
  for (std::size_t i = 0; i < paletteSize; ++i) {
    const TraceColour c = traceStyle(i).colour;
    const double contrast = 1.05 / (luminance(c.red, c.green, c.blue) + 0.05);
    EXPECT_GE(contrast, 3.0) << "trace " << i + 1;
  }
}

// Each trace as a straight line across a white strip, the strip turned to grey
// as a grey-scale printer sees it, and which pixels along the line's middle
// are darker than half way to the line's own grey.
std::vector<bool> greyLine(std::size_t index, int length) {
  const int height = 9;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, length, height);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  const FigureCanvas canvas(cr, 1);
  strokeTrace(canvas, {{4, height / 2.0}, {length - 4.0, height / 2.0}}, index);
  cairo_surface_flush(surface);
  const TraceColour c = traceStyle(index).colour;
  const double ink = luminance(c.red, c.green, c.blue);
  const unsigned char* row =
      cairo_image_surface_get_data(surface) + cairo_image_surface_get_stride(surface) * (height / 2);
  std::vector<bool> dark;
  for (int x = 0; x < length; ++x) {
    const auto* p = reinterpret_cast<const std::uint32_t*>(row) + x;
    const double grey = luminance((*p >> 16 & 0xFF) / 255.0, (*p >> 8 & 0xFF) / 255.0, (*p & 0xFF) / 255.0);
    dark.push_back(grey < (1 + ink) / 2);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return dark;
}

TEST(TraceStyle, DashPatternsDifferInGrey) {
  constexpr std::size_t patterns = 9;
  constexpr int length = 600;
  std::vector<std::vector<bool>> lines;
  for (std::size_t i = 0; i < patterns; ++i) lines.push_back(greyLine(i, length));
  for (std::size_t i = 0; i < patterns; ++i) {
    int inked = 0;
    for (bool d : lines[i]) inked += d;
    EXPECT_GT(inked, length / 8) << "trace " << i + 1 << " shows in grey";
    for (std::size_t j = 0; j < i; ++j) {
      int differing = 0;
      for (int x = 0; x < length; ++x)
        differing += lines[i][static_cast<std::size_t>(x)] != lines[j][static_cast<std::size_t>(x)];
      EXPECT_GT(differing, length / 10) << "traces " << j + 1 << " and " << i + 1 << " look alike in grey";
    }
  }
}

}  // namespace
}  // namespace qz
