// The rectangular plot of a figure: light gain levels and angle lines, the two
// axes, the gain and angle numbers of the screen's scales, the captions, and
// the traces, cut off at the Y-axis cutoff as the screen cuts them.
#include <string>

#include "display/rectangular_plot.h"
#include "display/scales_and_labels.h"
#include "export/cairo_library.h"
#include "export/figure_marks.h"
#include "export/plot_figure.h"

namespace qz {
namespace {

// The page's world window (degrees across, dB down to the cutoff) on the frame.
struct RectangularMap {
  Box frame;
  PlotWindow window;
  DevicePoint device(WorldPoint p) const {
    return {frame.x + (p.x - window.xMin) / window.windowWidth * frame.width,
            frame.y + (window.yMax - p.y) / window.windowHeight * frame.height};
  }
};

void line(cairo_t* cr, DevicePoint from, DevicePoint to) {
  cairo().move_to(cr, from.x, from.y);
  cairo().line_to(cr, to.x, to.y);
  cairo().stroke(cr);
}

void drawGrid(const FigureCanvas& canvas, const ShownPlot& page, const RectangularMap& map) {
  cairo_t* cr = canvas.context();
  const auto span = static_cast<float>(page.angleSpan);
  canvas.setLine(figure_lines::grid);
  canvas.setGrey(figure_lines::gridGrey);
  for (float gain : levelGains(page.gainCutoff)) line(cr, map.device({0, gain}), map.device({span, gain}));
  for (int angle : angleLineAngles(page.angleSpan)) {
    const auto x = static_cast<float>(angle);
    line(cr, map.device({x, 0}), map.device({x, page.gainCutoff}));
  }
  canvas.setLine(figure_lines::axis);
  canvas.setGrey(figure_lines::axisGrey);
  line(cr, map.device({0, page.gainCutoff}), map.device({span, page.gainCutoff}));
  line(cr, map.device({0, page.gainCutoff}), map.device({0, 0}));
}

// The screen's number with its blanks dropped: "  - 5" becomes "-5".
std::string withoutBlanks(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c != ' ') out += c;
  }
  return out;
}

void drawScales(const FigureCanvas& canvas, const ShownPlot& page, const RectangularMap& map) {
  const TextFont font{figure_fonts::label};
  const double u = canvas.unit();
  const double halfDigit = 0.36 * font.size * u;
  canvas.setGrey(figure_lines::labelGrey);
  for (const GainLabel& label : rectangularGainLabels(page.gainCutoff)) {
    const DevicePoint at = map.device({0, label.gain});
    canvas.text(withMinusSigns(withoutBlanks(label.text)), at.x - 6 * u, at.y + halfDigit, font, TextAlign::Right);
  }
  for (int angle : rectangularAngleLabels(page.angleSpan)) {
    const DevicePoint at = map.device({static_cast<float>(angle), page.gainCutoff});
    canvas.text(std::to_string(angle) + "\u00b0", at.x, at.y + 17 * u, font, TextAlign::Centre);
  }
  const Box& f = map.frame;
  canvas.text(page.elevationView ? "Elevation angle" : "Azimuth angle", f.x + f.width / 2, f.bottom() + 37 * u, font,
              TextAlign::Centre);
  cairo_t* cr = canvas.context();
  cairo().save(cr);
  cairo().translate(cr, f.x - 40 * u, f.y + f.height / 2);
  cairo().rotate(cr, -3.14159265358979323846 / 2);
  canvas.text("Gain (dB)", 0, 0, font, TextAlign::Centre);
  cairo().restore(cr);
}

}  // namespace

void drawRectangularPlot(const FigureCanvas& canvas, const FigureModel& model, const Box& plot) {
  const ShownPlot& page = *model.pagePlot();
  const RectangularMap map{rectangularFrameIn(plot, canvas.unit()), page.mapping.window};
  drawGrid(canvas, page, map);
  drawScales(canvas, page, map);
  // Below the cutoff the traces vanish, as on the screen; above the frame a
  // trace at 0 dB keeps its full width.
  cairo_t* cr = canvas.context();
  cairo().save(cr);
  const double over = figure_lines::trace * canvas.unit();
  cairo().rectangle(cr, map.frame.x - over, map.frame.y - over, map.frame.width + 2 * over, map.frame.height + over);
  cairo().clip(cr);
  for (std::size_t i = model.traces.size(); i-- > 0;) {
    const ShownPlot& trace = model.traces[i].plot;
    if (!trace.hasPlot) continue;
    std::vector<DevicePoint> points;
    for (const WorldPoint& p : rectangularTracePoints(trace)) points.push_back(map.device(p));
    strokeTrace(canvas, points, i);
  }
  cairo().restore(cr);
  drawRectangularMarks(canvas, model, map.frame, map.window);
}

void drawPlot(const FigureCanvas& canvas, const FigureModel& model, const Box& plot) {
  if (!model.pagePlot()) {
    canvas.setGrey(figure_lines::labelGrey);
    canvas.text("No elevation data", plot.x + plot.width / 2, plot.y + plot.height / 2,
                TextFont{figure_fonts::legend}, TextAlign::Centre);
    return;
  }
  model.view.polarPlot ? drawPolarPlot(canvas, model, plot) : drawRectangularPlot(canvas, model, plot);
}

void strokeTrace(const FigureCanvas& canvas, const std::vector<DevicePoint>& points, std::size_t index) {
  if (points.empty()) return;
  cairo_t* cr = canvas.context();
  const TraceStyle style = traceStyle(index);
  cairo().save(cr);
  cairo().new_path(cr);
  cairo().move_to(cr, points.front().x, points.front().y);
  for (std::size_t i = 1; i < points.size(); ++i) cairo().line_to(cr, points[i].x, points[i].y);
  canvas.setColour(style.colour);
  canvas.setLine(figure_lines::trace, style.dashes);
  cairo().set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo().set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo().stroke(cr);
  cairo().restore(cr);
}

}  // namespace qz
