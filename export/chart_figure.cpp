// The layout and drawing of a chart: heading, legend, panels and the frequency
// axis under the last panel.
#include "export/chart_figure.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "export/cairo_library.h"
#include "export/chart_panel.h"
#include "export/figure_canvas.h"
#include "export/figure_document.h"
#include "export/figure_legend.h"
#include "export/plot_figure.h"
#include "export/smith_panel.h"
#include "exportmodel/chart_axes.h"

namespace qz {
namespace {

constexpr double defaultWidth = 800;
constexpr double defaultHeight = 600;
constexpr double heightPerExtraPanel = 150;
constexpr std::size_t panelsInDefault = 3;
constexpr double smithAloneSide = 700;    // a chart of the Smith chart alone is square
constexpr double widthBesideSmith = 300;  // added to a chart's width where the Smith chart sits beside its panels
constexpr double smithShare = 0.45;       // of the width, at most, beside other panels

// In units.
using figure_room::headingHeight;
using figure_room::margin;
constexpr double gap = 10;
constexpr double panelGap = 20;
constexpr double frequencyRoom = 40;  // the tick labels and caption under the last panel
constexpr double sampleLength = 40;

struct ChartLayout {
  double unit = 1;
  Box heading;
  Box legend;
  std::vector<const ChartPanel*> stacked;  // the panels against frequency, top to bottom
  std::vector<Box> panels;                 // their frames
  Box frequencyLabels;
  std::optional<Box> smith;  // the Smith chart's square: at the left of the panels, or alone in the middle
};

const ChartPanel* smithPanel(const ChartModel& model) {
  const auto smith = std::find_if(model.panels.begin(), model.panels.end(),
                                  [](const ChartPanel& panel) { return panel.chart().style == ChartStyle::Smith; });
  return smith == model.panels.end() ? nullptr : &*smith;
}

ChartLayout layoutChart(const ChartModel& model, FigureSize size) {
  ChartLayout layout;
  const double u = figureUnit(size);
  layout.unit = u;
  const double left = margin * u, right = size.width - margin * u;
  layout.heading = {left, margin * u, right - left, headingHeight * u};
  const double legendHeight = legendRowHeight * u * static_cast<double>(std::max<std::size_t>(1, model.sources.size()));
  layout.legend = {left, layout.heading.bottom(), right - left, legendHeight};
  const double top = layout.legend.bottom() + gap * u;
  const double bottom = size.height - margin * u - frequencyRoom * u;
  for (const ChartPanel& panel : model.panels) {
    if (panel.chart().style != ChartStyle::Smith) layout.stacked.push_back(&panel);
  }
  double panelsLeft = left;
  if (smithPanel(model)) {
    const double height = std::max(size.height - margin * u - top, 1.0);
    const double side =
        layout.stacked.empty() ? std::min(height, right - left) : std::min(height, (right - left) * smithShare);
    layout.smith = Box{layout.stacked.empty() ? left + (right - left - side) / 2 : left, top, side, side};
    panelsLeft = left + side + panelGap * u;
  }
  const auto count = static_cast<double>(std::max<std::size_t>(1, layout.stacked.size()));
  const double panelHeight = std::max(((bottom - top) - panelGap * u * (count - 1)) / count, 1.0);
  const double frameLeft = panelsLeft + chartLeftRoom * u;
  for (std::size_t i = 0; i < layout.stacked.size(); ++i) {
    layout.panels.push_back(
        {frameLeft, top + static_cast<double>(i) * (panelHeight + panelGap * u), right - frameLeft, panelHeight});
  }
  layout.frequencyLabels = {frameLeft, bottom, right - frameLeft, frequencyRoom * u};
  return layout;
}

AxisScale frequencyScale(const ChartModel& model, double frameWidth, double u) {
  double low = INFINITY, high = -INFINITY;
  for (const ChartSource& source : model.sources) {
    for (const double position : source.positions) {
      low = std::min(low, position);
      high = std::max(high, position);
    }
  }
  if (!(low <= high)) low = high = 0;
  const int ticks = std::clamp(static_cast<int>(frameWidth / (90 * u)), 2, 8);
  return linearScale(low, high, ticks, true);
}

void drawFrequencyAxis(const FigureCanvas& canvas, const ChartModel& model, const AxisScale& x, const Box& labels) {
  const double u = canvas.unit();
  const TextFont font{figure_fonts::label};
  canvas.setGrey(figure_lines::labelGrey);
  for (const double tick : x.ticks) {
    canvas.text(chartTickText(x, tick), labels.x + x.fraction(tick) * labels.width, labels.y + 15 * u, font,
                TextAlign::Centre);
  }
  canvas.setGrey(Grey{0.0});
  canvas.text(axisCaption(model), labels.x + labels.width / 2, labels.y + 34 * u,
              TextFont{figure_fonts::label, TextWeight::Bold}, TextAlign::Centre);
}

void drawChartHeading(const FigureCanvas& canvas, const ChartModel& model, const Box& box) {
  canvas.heading(chartTitle(model), chartFacts(model), box.x, box.y, box.width);
}

void drawChartLegend(const FigureCanvas& canvas, const ChartModel& model, const Box& box) {
  const double u = canvas.unit();
  const TextFont font{figure_fonts::legend};
  for (std::size_t i = 0; i < model.sources.size(); ++i) {
    const double baseline = box.y + static_cast<double>(i) * legendRowHeight * u + 14 * u;
    const double lineY = baseline - 0.36 * font.size * u;
    drawLineSample(canvas, i, box.x + 2 * u, lineY, sampleLength * u);
    canvas.setColour(traceStyle(i).colour);
    drawChartMarker(canvas, {box.x + (2 + sampleLength / 2) * u, lineY}, ChartPart::Main);
    const double textX = box.x + (sampleLength + 12) * u;
    canvas.setGrey(Grey{0.0});
    canvas.text(canvas.fitted(model.sources[i].title, box.right() - textX, font), textX, baseline, font,
                TextAlign::Left);
  }
}

}  // namespace

FigureSize defaultChartSize(const ChartModel& model) {
  const bool smith = smithPanel(model) != nullptr;
  const std::size_t stacked = model.panels.size() - (smith ? 1 : 0);
  if (smith && stacked == 0) return {smithAloneSide, smithAloneSide};
  const std::size_t extra = stacked > panelsInDefault ? stacked - panelsInDefault : 0;
  return {defaultWidth + (smith ? widthBesideSmith : 0.0),
          defaultHeight + heightPerExtraPanel * static_cast<double>(extra)};
}

void drawChart(cairo_t* cr, const ChartModel& model, FigureSize size) {
  const ChartLayout layout = layoutChart(model, size);
  cairo().set_source_rgb(cr, 1, 1, 1);
  cairo().paint(cr);
  const FigureCanvas canvas(cr, layout.unit);
  drawChartHeading(canvas, model, layout.heading);
  drawChartLegend(canvas, model, layout.legend);
  if (layout.smith) drawSmithPanel(canvas, smithLoci(model), panelCaption(model, *smithPanel(model)), *layout.smith);
  if (layout.panels.empty()) return;
  const AxisScale x = frequencyScale(model, layout.panels.front().width, layout.unit);
  for (std::size_t i = 0; i < layout.stacked.size(); ++i) {
    drawChartPanel(canvas, model, *layout.stacked[i], x, layout.panels[i]);
  }
  drawFrequencyAxis(canvas, model, x, layout.frequencyLabels);
}

std::string renderChart(const ChartModel& model, FigureFormat format, FigureSize size) {
  return renderDrawing(format, size, [&](cairo_t* cr) { drawChart(cr, model, size); });
}

}  // namespace qz
