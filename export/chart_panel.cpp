// A panel of a chart: its scale of values, grid and labels, the line and
// markers of each source, and the notes of a panel without values.
#include "export/chart_panel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "export/cairo_library.h"
#include "export/plot_figure.h"
#include "exportmodel/number_texts.h"

namespace qz {
namespace {

// In units.
constexpr double tickLabelGap = 6;
constexpr double tickRoomPerTick = 34;        // the least height per tick label
constexpr double smallestMarkerRadius = 1.3;  // markers of a dense sweep shrink to keep apart
constexpr double markedLevelLine = 1.0;

// The values of one source in a panel, as device points; a frequency without
// the value breaks the line.
std::vector<std::vector<DevicePoint>> seriesRuns(const ChartModel& model, const ChartSource& source,
                                                 const FigureRow& row, const AxisScale& x, const AxisScale& y,
                                                 const Box& frame) {
  std::vector<std::vector<DevicePoint>> runs(1);
  for (std::size_t i = 0; i < source.frequencies.size(); ++i) {
    const std::optional<double> value = chartValue(model, row, source.frequencies[i]);
    if (!value || (y.logarithmic && !(*value > 0))) {
      if (!runs.back().empty()) runs.emplace_back();
      continue;
    }
    runs.back().push_back(
        {frame.x + x.fraction(source.positions[i]) * frame.width, frame.bottom() - y.fraction(*value) * frame.height});
  }
  if (runs.back().empty()) runs.pop_back();
  return runs;
}

ChartPart partOf(std::size_t index) { return index == 0 ? ChartPart::Main : ChartPart::Second; }

AxisScale valueScale(const ChartModel& model, const ChartPanel& panel, const Box& frame, double u) {
  if (panel.chart().style == ChartStyle::Swr) return swrScale();
  double low = INFINITY, high = -INFINITY;
  for (const ChartSource& source : model.sources) {
    for (const FrequencyFigures& frequency : source.frequencies) {
      for (const FigureRow* row : panel.rows) {
        if (const std::optional<double> value = chartValue(model, *row, frequency)) {
          low = std::min(low, *value);
          high = std::max(high, *value);
        }
      }
    }
  }
  if (!(low <= high)) low = high = 0;
  const int ticks = std::clamp(static_cast<int>(frame.height / (tickRoomPerTick * u)), 2, 6);
  return valueAxisScale(low, high, ticks);
}

std::string tickText(const AxisScale& scale, double value) {
  std::string text = fixedNumber(value, scale.decimals);
  if (scale.logarithmic && text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return text;
}

void strokeLine(const FigureCanvas& canvas, double x0, double y0, double x1, double y1) {
  cairo().move_to(canvas.context(), x0, y0);
  cairo().line_to(canvas.context(), x1, y1);
  cairo().stroke(canvas.context());
}

void drawGrid(const FigureCanvas& canvas, const AxisScale& x, const AxisScale& y, const Box& frame, ChartStyle style) {
  const double u = canvas.unit();
  canvas.setGrey(figure_lines::gridGrey);
  canvas.setLine(figure_lines::grid);
  for (const double tick : x.ticks) {
    const double px = frame.x + x.fraction(tick) * frame.width;
    strokeLine(canvas, px, frame.y, px, frame.bottom());
  }
  const TextFont font{figure_fonts::label};
  for (const double tick : y.ticks) {
    const double py = frame.bottom() - y.fraction(tick) * frame.height;
    canvas.setGrey(figure_lines::gridGrey);
    canvas.setLine(figure_lines::grid);
    strokeLine(canvas, frame.x, py, frame.right(), py);
    canvas.setGrey(figure_lines::labelGrey);
    canvas.text(tickText(y, tick), frame.x - tickLabelGap * u, py + 0.36 * font.size * u, font, TextAlign::Right);
  }
  if (style == ChartStyle::Swr) {
    canvas.setGrey(figure_lines::axisGrey);
    canvas.setLine(markedLevelLine, {5.0, 3.0});
    for (const double level : swrMarkedLevels) {
      const double py = frame.bottom() - y.fraction(level) * frame.height;
      strokeLine(canvas, frame.x, py, frame.right(), py);
    }
  }
  canvas.setGrey(figure_lines::axisGrey);
  canvas.setLine(figure_lines::axis);
  cairo().rectangle(canvas.context(), frame.x, frame.y, frame.width, frame.height);
  cairo().stroke(canvas.context());
}

// A marker: a filled disc for a panel's main value, an open square for its
// second (the reactance of the impedance panel); `radius` in units.
void drawMarker(const FigureCanvas& canvas, const DevicePoint& point, ChartPart part, double radius = markerRadius) {
  cairo_t* cr = canvas.context();
  const double r = radius * canvas.unit();
  cairo().new_path(cr);
  if (part == ChartPart::Main) {
    cairo().arc(cr, point.x, point.y, r, 0, 2 * std::numbers::pi);
    cairo().fill(cr);
  } else {
    canvas.setLine(1.4);
    cairo().rectangle(cr, point.x - r, point.y - r, 2 * r, 2 * r);
    cairo().stroke(cr);
  }
}

// The marker radius of a run: the full size, or less where the markers would
// touch (a sweep of many frequencies), never below the smallest one.
double radiusForSpacing(double closestSpacing, double unit) {
  return std::clamp(closestSpacing / (2.5 * unit), smallestMarkerRadius, markerRadius);
}

double markerRadiusOf(const std::vector<DevicePoint>& run, double unit) {
  double closest = INFINITY;
  for (std::size_t k = 1; k < run.size(); ++k) closest = std::min(closest, std::fabs(run[k].x - run[k - 1].x));
  return radiusForSpacing(closest, unit);
}

// The second (the reactance) in the palette's colour half its length on from the source's:
// blue and orange, vermillion and sky blue, green and black, purple and olive,
// each pair of hues far apart, and the first four sources' eight colours all
// different.
TraceColour partColour(std::size_t sourceIndex, ChartPart part) {
  return traceStyle(part == ChartPart::Main ? sourceIndex : sourceIndex + paletteSize / 2).colour;
}

void drawSeries(const FigureCanvas& canvas, const ChartModel& model, const ChartPanel& panel, const AxisScale& x,
                const AxisScale& y, const Box& frame) {
  cairo_t* cr = canvas.context();
  cairo().save(cr);
  const double over = markerRadius * canvas.unit() + 1;
  cairo().rectangle(cr, frame.x - over, frame.y - over, frame.width + 2 * over, frame.height + 2 * over);
  cairo().clip(cr);
  for (std::size_t i = model.sources.size(); i-- > 0;) {
    for (std::size_t r = 0; r < panel.rows.size(); ++r) {
      const ChartPart part = partOf(r);
      TraceStyle style = traceStyle(i);
      style.colour = partColour(i, part);
      for (const std::vector<DevicePoint>& run : seriesRuns(model, model.sources[i], *panel.rows[r], x, y, frame)) {
        strokeTrace(canvas, run, style);
        canvas.setColour(style.colour);
        const double radius = markerRadiusOf(run, canvas.unit());
        for (const DevicePoint& point : run) drawMarker(canvas, point, part, radius);
      }
    }
  }
  cairo().restore(cr);
}

// Whether any value of the panel's first row lies on its scale: SWR beyond 10
// does not.
bool panelHasValues(const ChartModel& model, const ChartPanel& panel, const AxisScale& y) {
  for (const ChartSource& source : model.sources) {
    for (const FrequencyFigures& frequency : source.frequencies) {
      const std::optional<double> value = chartValue(model, *panel.rows.front(), frequency);
      if (value && (!y.logarithmic || *value <= y.high)) return true;
    }
  }
  return false;
}

bool panelHasAnyValue(const ChartModel& model, const ChartPanel& panel) {
  AxisScale any;
  return panelHasValues(model, panel, any);
}

void drawCaption(const FigureCanvas& canvas, const std::string& caption, const Box& frame) {
  cairo_t* cr = canvas.context();
  const double u = canvas.unit();
  const TextFont font{figure_fonts::label, TextWeight::Bold};
  cairo().save(cr);
  cairo().translate(cr, frame.x - (chartLeftRoom - 14) * u, frame.y + frame.height / 2);
  cairo().rotate(cr, -std::numbers::pi / 2);
  canvas.setGrey(Grey{0.0});
  canvas.text(canvas.fitted(caption, frame.height, font), 0, 0, font, TextAlign::Centre);
  cairo().restore(cr);
}

// The key of a panel of two rows (R and X), over its upper right corner, clear
// of the values: which marker is which, by the rows' short labels.
void drawPartKey(const FigureCanvas& canvas, const ChartPanel& panel, const Box& frame) {
  const double u = canvas.unit();
  const TextFont font{figure_fonts::label};
  const double baseline = frame.y - 5 * u;
  double x = frame.right() - 8 * u;
  for (std::size_t r = panel.rows.size(); r-- > 0;) {
    const std::string label(panel.rows[r]->boxLabel);
    const ChartPart part = partOf(r);
    canvas.setGrey(Grey{0.0});
    canvas.text(label, x, baseline, font, TextAlign::Right);
    x -= canvas.textWidth(label, font) + 8 * u;
    canvas.setColour(partColour(0, part));
    drawMarker(canvas, {x, baseline - 0.36 * font.size * u}, part);
    x -= 18 * u;
  }
}

void drawPanel(const FigureCanvas& canvas, const ChartModel& model, const ChartPanel& panel, const AxisScale& x,
               const Box& frame) {
  const AxisScale y = valueScale(model, panel, frame, canvas.unit());
  drawGrid(canvas, x, y, frame, panel.chart().style);
  drawCaption(canvas, panelCaption(model, panel), frame);
  if (!panelHasValues(model, panel, y)) {
    canvas.setGrey(figure_lines::labelGrey);
    const std::string note =
        !panelHasAnyValue(model, panel)
            ? panel.drawsFeedPoint() ? "No impedance at these frequencies" : "No values at these frequencies"
            : "SWR above 10 at every frequency";
    canvas.haloText(note, frame.x + frame.width / 2, frame.y + frame.height / 2, TextFont{figure_fonts::legend});
    return;
  }
  drawSeries(canvas, model, panel, x, y, frame);
  if (panel.rows.size() > 1) drawPartKey(canvas, panel, frame);
}

}  // namespace

std::string chartTickText(const AxisScale& scale, double value) { return tickText(scale, value); }

void drawChartMarker(const FigureCanvas& canvas, const DevicePoint& point, ChartPart part, double radius) {
  drawMarker(canvas, point, part, radius);
}

double chartMarkerRadius(double closestSpacing, double unit) { return radiusForSpacing(closestSpacing, unit); }

TraceColour chartPartColour(std::size_t sourceIndex, ChartPart part) { return partColour(sourceIndex, part); }

void drawChartPanel(const FigureCanvas& canvas, const ChartModel& model, const ChartPanel& panel, const AxisScale& x,
                    const Box& frame) {
  drawPanel(canvas, model, panel, x, frame);
}

}  // namespace qz
