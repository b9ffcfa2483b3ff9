// The bar of the colour scale drawn beside a figure, with its ticks and caption.
#include "export/scale_bar.h"

#include <cstdio>

#include "export/cairo_library.h"
#include "export/plot_figure.h"
#include "exportmodel/colour_scale.h"
#include "exportmodel/figure_layout.h"
#include "exportmodel/number_texts.h"

namespace qz {
namespace {

// The number of bands the bar is painted in: enough to look continuous.
constexpr int barBands = 64;

std::string tickText(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return readableNumbers(text);
}

}  // namespace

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
