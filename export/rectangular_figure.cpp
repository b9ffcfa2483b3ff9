// The rectangular plot of a figure: light gain levels and angle lines, the two
// axes, the gain and angle numbers of the screen's scales, the captions, and
// the traces, cut off at the Y-axis cutoff as the screen cuts them.
#include <cmath>
#include <string>
#include <vector>

#include "display/rectangular_plot.h"
#include "display/scales_and_labels.h"
#include "export/cairo_library.h"
#include "export/figure_marks.h"
#include "export/plot_figure.h"
#include "exportmodel/number_texts.h"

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

// The axis from -180 to 180 degrees, so that a beam at 0 is not split: asked
// for, and a full span to show.
bool fromMinus180(const FigureModel& model, const ShownPlot& page) {
  return model.options.fromMinus180 && page.angleSpan == 360;
}

// The first angle of the axis.
float firstAngle(const FigureModel& model, const ShownPlot& page) { return fromMinus180(model, page) ? -180.0f : 0.0f; }

// The gains of the levels: the screen's tenths of the cutoff, or every ring
// step from 0 dB down to the cutoff.
std::vector<float> levelsOf(const FigureModel& model, const ShownPlot& page) {
  if (!model.options.ringStepDb) return levelGains(page.view.gainCutoff);
  std::vector<float> gains;
  const float step = *model.options.ringStepDb;
  for (int i = 0; - static_cast<float>(i) * step >= page.view.gainCutoff - 1e-4f; ++i)
    gains.push_back(-static_cast<float>(i) * step);
  return gains;
}

// The labelled levels with their texts.
std::vector<GainLabel> gainLabelsOf(const FigureModel& model, const ShownPlot& page) {
  if (!model.options.ringStepDb) {
    const auto labels = rectangularGainLabels(page.view.gainCutoff);
    return {labels.begin(), labels.end()};
  }
  std::vector<GainLabel> labels;
  for (float gain : levelsOf(model, page)) {
    labels.push_back({gain, gain == std::floor(gain) ? std::to_string(static_cast<int>(gain)) : fixedNumber(gain, 1)});
  }
  return labels;
}

// The labelled angles: the screen's, or every 60 degrees from -180 to 180.
std::vector<int> angleLabelsOf(const FigureModel& model, const ShownPlot& page) {
  if (!fromMinus180(model, page)) return rectangularAngleLabels(page.angleSpan);
  std::vector<int> angles;
  for (int angle = -180; angle <= 180; angle += 60) angles.push_back(angle);
  return angles;
}

// The trace's points, from -180 to 180 degrees when the axis runs so.
std::vector<WorldPoint> tracePointsOf(const FigureModel& model, const ShownPlot& page, const ShownPlot& trace) {
  // A cut over ground holds 0 to 180 degrees only; it keeps its place.
  if (!fromMinus180(model, page) || trace.angleSpan != 360) return rectangularTracePoints(trace);
  std::vector<WorldPoint> points;
  for (int angle = -180; angle <= 180; angle += trace.angleStep) {
    points.push_back({static_cast<float>(angle), trace.trace[static_cast<std::size_t>((angle + 360) % 360)]});
  }
  return points;
}

void drawGrid(const FigureCanvas& canvas, const FigureModel& model, const ShownPlot& page, const RectangularMap& map) {
  cairo_t* cr = canvas.context();
  const float first = firstAngle(model, page);
  const float last = first + static_cast<float>(page.angleSpan);
  canvas.setLine(figure_lines::grid);
  canvas.setGrey(figure_lines::gridGrey);
  for (float gain : levelsOf(model, page)) line(cr, map.device({first, gain}), map.device({last, gain}));
  for (int angle : angleLineAngles(page.angleSpan)) {
    const float x = first + static_cast<float>(angle);
    line(cr, map.device({x, 0}), map.device({x, page.view.gainCutoff}));
  }
  canvas.setLine(figure_lines::axis);
  canvas.setGrey(figure_lines::axisGrey);
  line(cr, map.device({first, page.view.gainCutoff}), map.device({last, page.view.gainCutoff}));
  line(cr, map.device({first, page.view.gainCutoff}), map.device({first, 0}));
}

// The screen's number with its blanks dropped: "  - 5" becomes "-5".
std::string withoutBlanks(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c != ' ') out += c;
  }
  return out;
}

void drawScales(const FigureCanvas& canvas, const FigureModel& model, const ShownPlot& page,
                const RectangularMap& map) {
  const TextFont font{figure_fonts::label};
  const double u = canvas.textUnit();
  const double halfDigit = 0.36 * font.size * u;
  canvas.setGrey(figure_lines::labelGrey);
  const float first = firstAngle(model, page);
  for (const GainLabel& label : gainLabelsOf(model, page)) {
    const DevicePoint at = map.device({first, label.gain});
    canvas.text(withMinusSigns(withoutBlanks(label.text)), at.x - 6 * u, at.y + halfDigit, font, TextAlign::Right);
  }
  for (int angle : angleLabelsOf(model, page)) {
    const DevicePoint at = map.device({static_cast<float>(angle), page.view.gainCutoff});
    canvas.text(withMinusSigns(std::to_string(angle)) + "\u00b0", at.x, at.y + 17 * u, font, TextAlign::Centre);
  }
  const Box& f = map.frame;
  canvas.text(std::string(cutNames(page.view.cut).title) + " angle", f.x + f.width / 2, f.bottom() + 37 * u, font,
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
  RectangularMap map{rectangularFrameIn(plot, canvas.textUnit()), page.mapping.window};
  const float first = firstAngle(model, page);
  map.window.xMin += first;
  map.window.xMax += first;
  drawGrid(canvas, model, page, map);
  drawScales(canvas, model, page, map);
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
    for (const WorldPoint& p : tracePointsOf(model, page, trace)) points.push_back(map.device(p));
    strokeTrace(canvas, points, i);
  }
  cairo().restore(cr);
  drawRectangularMarks(canvas, model, map.frame, map.window);
}

void drawPlot(const FigureCanvas& canvas, const FigureModel& model, const Box& plot) {
  if (!model.pagePlot()) {
    canvas.setGrey(figure_lines::labelGrey);
    canvas.text(std::string(cutNames(model.view.cut).noDataText), plot.x + plot.width / 2, plot.y + plot.height / 2,
                TextFont{figure_fonts::legend}, TextAlign::Centre);
    return;
  }
  model.view.plotKind == PlotKind::Polar ? drawPolarPlot(canvas, model, plot)
                                         : drawRectangularPlot(canvas, model, plot);
}

void drawPanel(const FigureCanvas& canvas, const FigureModel& model, const Box& plot) {
  const TextFont font{figure_fonts::subtitle, TextWeight::Bold};
  canvas.setGrey(figure_lines::labelGrey);
  canvas.text(std::string(cutNames(model.view.cut).title), plot.x, plot.y + font.size * canvas.textUnit(), font,
              TextAlign::Left);
  drawPlot(canvas, model, plot);
}

void strokeTrace(const FigureCanvas& canvas, const std::vector<DevicePoint>& points, std::size_t index) {
  strokeTrace(canvas, points, traceStyle(index));
}

void strokeTrace(const FigureCanvas& canvas, const std::vector<DevicePoint>& points, const TraceStyle& style) {
  if (points.empty()) return;
  cairo_t* cr = canvas.context();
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
