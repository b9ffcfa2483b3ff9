#include "exportmodel/colour_scale.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "export/cairo_library.h"
#include "export/plot_figure.h"
#include "exportmodel/figure_layout.h"

namespace qz {
namespace {

// Ten colours evenly along the scale, from #440154 to #FDE725.
constexpr std::array<TraceColour, 10> anchors = {{
    {0x44 / 255.0, 0x01 / 255.0, 0x54 / 255.0},
    {0x48 / 255.0, 0x28 / 255.0, 0x78 / 255.0},
    {0x3E / 255.0, 0x4A / 255.0, 0x89 / 255.0},
    {0x31 / 255.0, 0x68 / 255.0, 0x8E / 255.0},
    {0x26 / 255.0, 0x82 / 255.0, 0x8E / 255.0},
    {0x1F / 255.0, 0x9E / 255.0, 0x89 / 255.0},
    {0x35 / 255.0, 0xB7 / 255.0, 0x79 / 255.0},
    {0x6D / 255.0, 0xCD / 255.0, 0x59 / 255.0},
    {0xB4 / 255.0, 0xDE / 255.0, 0x2C / 255.0},
    {0xFD / 255.0, 0xE7 / 255.0, 0x25 / 255.0},
}};

// The number of bands the bar is painted in: enough to look continuous.
constexpr int barBands = 64;

std::string tickText(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return readableNumbers(text);
}

}  // namespace

TraceColour scaleColour(double fraction) {
  const double at = std::clamp(std::isfinite(fraction) ? fraction : 0.0, 0.0, 1.0) * (anchors.size() - 1);
  const std::size_t low = std::min(static_cast<std::size_t>(at), anchors.size() - 2);
  const double t = at - static_cast<double>(low);
  const TraceColour& a = anchors[low];
  const TraceColour& b = anchors[low + 1];
  return {a.red + (b.red - a.red) * t, a.green + (b.green - a.green) * t, a.blue + (b.blue - a.blue) * t};
}

void drawScaleBar(const FigureCanvas& canvas, const ScaleBar& bar, double x, double top, double width, double height) {
  cairo_t* cr = canvas.context();
  for (int band = 0; band < barBands; ++band) {
    // Each band a hair taller than its share, so that no seam shows.
    const double y = top + height * (barBands - 1 - band) / barBands;
    canvas.setColour(scaleColour((band + 0.5) / barBands));
    cairo().rectangle(cr, x, y, width, height / barBands + 0.5);
    cairo().fill(cr);
  }
  canvas.setGrey(figure_lines::axisGrey);
  canvas.setLine(figure_lines::grid);
  cairo().rectangle(cr, x, top, width, height);
  cairo().stroke(cr);
  const double u = canvas.unit();
  const TextFont font{figure_fonts::label};
  const double span = bar.greatest - bar.least;
  for (double tick : bar.ticks) {
    const double y = top + height * (span > 0 ? (bar.greatest - tick) / span : 0);
    cairo().move_to(cr, x + width, y);
    cairo().line_to(cr, x + width + 4 * u, y);
    cairo().stroke(cr);
    canvas.setGrey(figure_lines::labelGrey);
    canvas.text(tickText(tick, bar.decimals), x + width + 6 * u, y + 4 * u, font, TextAlign::Left);
    canvas.setGrey(figure_lines::axisGrey);
  }
  canvas.setGrey(Grey{0.0});
  canvas.text(bar.caption, x, top - 8 * u, TextFont{figure_fonts::label, TextWeight::Bold}, TextAlign::Left);
}

}  // namespace qz
