// The boxes of a figure's heading, plot, legend and table for a picture size,
// and the frames of the polar and rectangular plots within the plot's box.
#include "export/figure_layout.h"

#include <algorithm>
#include <cmath>

namespace qz {
namespace {

constexpr double referenceSide = 800;
constexpr double margin = 22;
constexpr double headingHeight = 52;
constexpr double gap = 10;
constexpr double angleLabelRoom = 30;  // around a polar plot
constexpr double horizonLabelRoom = 24;

int traceRows(const FigureModel& model) { return model.traces.size() > 1 ? static_cast<int>(model.traces.size()) : 0; }

double legendHeight(const FigureModel& model) { return traceRows(model) * legendTraceRowHeight + legendRowHeight; }

double tableHeight(const FigureModel& model) {
  if (!model.figuresTable) return 0;
  // The header, then two lines for each trace: its title, its figures.
  return gap + tableRowHeight * (2 * static_cast<double>(model.traces.size()) + 1);
}

}  // namespace

double figureUnit(FigureSize size) { return std::sqrt(size.width * size.height) / referenceSide; }

FigureSize defaultFigureSize(const FigureModel& model) {
  FigureSize size = model.view.polarPlot ? FigureSize{800, 800} : FigureSize{1000, 600};
  const double secondLines = traceRows(model) * (legendTraceRowHeight - legendRowHeight);
  size.height = std::round(size.height + (secondLines + tableHeight(model)) * figureUnit(size));
  return size;
}

FigureLayout layoutFigure(const FigureModel& model, FigureSize size) {
  FigureLayout layout;
  const double u = figureUnit(size);
  layout.unit = u;
  const double inner = std::max(0.0, size.width - 2 * margin * u);
  layout.heading = {margin * u, margin * u, inner, headingHeight * u};
  const double tableSpace = tableHeight(model) * u;
  const double legendSpace = legendHeight(model) * u;
  layout.table = {margin * u, size.height - margin * u - tableSpace, inner, tableSpace};
  layout.legend = {margin * u, layout.table.y - legendSpace, inner, legendSpace};
  const double plotTop = layout.heading.bottom() + gap * u;
  layout.plot = {margin * u, plotTop, inner, std::max(0.0, layout.legend.y - gap * u - plotTop)};
  return layout;
}

PolarFrame polarFrameIn(const Box& plot, int angleSpan, double unit) {
  const double room = angleLabelRoom * unit;
  const double centreX = plot.x + plot.width / 2;
  if (angleSpan == 360) {
    const double radius = std::max(1.0, std::min(plot.width, plot.height) / 2 - room);
    return {centreX, plot.y + plot.height / 2, radius};
  }
  const double below = horizonLabelRoom * unit;
  const double radius = std::max(1.0, std::min(plot.width / 2 - room, plot.height - room - below));
  const double used = room + radius + below;
  return {centreX, plot.y + (plot.height - used) / 2 + room + radius, radius};
}

Box rectangularFrameIn(const Box& plot, double unit) {
  const double left = 52 * unit, right = 18 * unit, top = 14 * unit, bottom = 44 * unit;
  return {plot.x + left, plot.y + top, std::max(1.0, plot.width - left - right),
          std::max(1.0, plot.height - top - bottom)};
}

}  // namespace qz
