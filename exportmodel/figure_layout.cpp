// The boxes of a figure's heading, plot, legend and table for a picture size,
// and the frames of the polar and rectangular plots within the plot's box.
#include "exportmodel/figure_layout.h"

#include <algorithm>
#include <cmath>

namespace qz {
namespace {

constexpr double referenceSide = 800;
using figure_room::headingHeight;
using figure_room::margin;
constexpr double subtitleHeight = 21;
constexpr double gap = 10;
constexpr double angleLabelRoom = 30;  // around a polar plot
constexpr double horizonLabelRoom = 24;
// The texts take at most this share of a picture's height, so that some is
// left for the plot.
constexpr double mostTextShare = 0.6;

int traceRows(const FigureModel& model) { return model.traces.size() > 1 ? static_cast<int>(model.traces.size()) : 0; }

double legendHeight(const FigureModel& model) { return traceRows(model) * legendTraceRowHeight + legendRowHeight; }

double tableHeight(const FigureModel& model) {
  if (!model.figuresTable) return 0;
  // The header, then for each trace its title and the figures of each cut.
  const double lines = model.elevationCut ? 3 : 2;
  return gap + tableRowHeight * (lines * static_cast<double>(model.traces.size()) + 1);
}

}  // namespace

double figureUnit(FigureSize size) { return std::sqrt(size.width * size.height) / referenceSide; }

namespace {

// The height, in text units, that the legend's rows of several traces, a
// subtitle and the table add to a figure of one trace.
double addedTextHeight(const FigureModel& model) {
  return traceRows(model) * legendTraceRowHeight + (model.options.subtitle ? subtitleHeight : 0) + tableHeight(model);
}

struct Units {
  double line, text;
};

// The units of a picture: the part of it that is not the added text sets the
// unit of lines (so that a long legend or table does not make everything
// larger), and texts follow it, but never below their least size, or keep the
// size asked for.
Units unitsOf(const FigureModel& model, FigureSize size, bool withAddedText = true) {
  const FigureOptions& options = model.options;
  const double extra = withAddedText ? addedTextHeight(model) : 0;
  const double fixedText = options.fontSizePt ? *options.fontSizePt * options.devicePerPoint / figure_fonts::legend
                                              : smallestTextPt * options.devicePerPoint / figure_fonts::table;
  // Two cuts side by side have the units of one of them.
  const double width = model.elevationCut ? size.width / 2 : size.width;
  const double line = std::sqrt(width * std::max(1.0, size.height - extra * fixedText)) / referenceSide;
  if (options.fontSizePt) return {line, fixedText};
  if (line <= fixedText) {
    // Texts at their least size; in a picture too small to hold them besides
    // a plot they give way, rather than run over one another.
    const double textHeight = headingHeight + legendRowHeight + extra;
    return {line, std::min(fixedText, mostTextShare * size.height / textHeight)};
  }
  // Texts in the line unit u: u = sqrt(width (height - extra u)) / 800.
  const double a = referenceSide * referenceSide, b = width * extra;
  const double u = (-b + std::sqrt(b * b + 4 * a * width * size.height)) / (2 * a);
  return {u, u};
}

}  // namespace

double figureTextUnit(const FigureModel& model, FigureSize size) { return unitsOf(model, size).text; }

FigureSize defaultFigureSize(const FigureModel& model) {
  const bool polar = model.view.plotKind == PlotKind::Polar;
  FigureSize size = polar ? FigureSize{800, 800} : FigureSize{1000, 600};
  if (model.elevationCut) size.width = 2 * size.width;
  // The added text has the size it has in the plain figure of this size.
  const double t = unitsOf(model, size, false).text;
  size.height = std::round(size.height + addedTextHeight(model) * t);
  // A half circle needs about half the height of a full one.
  if (polar && model.angleSpan == 180) {
    const FigureLayout layout = layoutFigure(model, size);
    const PolarFrame frame = polarFrameIn(layout.plot, 180, layout.textUnit);
    const double used = (angleLabelRoom + horizonLabelRoom) * layout.textUnit + frame.radius;
    size.height = std::round(size.height - std::max(0.0, layout.plot.height - used));
  }
  return size;
}

FigureLayout layoutFigure(const FigureModel& model, FigureSize size) {
  FigureLayout layout;
  const Units units = unitsOf(model, size);
  const double u = units.line, t = units.text;
  layout.unit = u;
  layout.textUnit = t;
  const double inner = std::max(0.0, size.width - 2 * margin * u);
  const double heading = headingHeight + (model.options.subtitle ? subtitleHeight : 0);
  layout.heading = {margin * u, margin * u, inner, heading * t};
  const double tableSpace = tableHeight(model) * t;
  const double legendSpace = legendHeight(model) * t;
  layout.table = {margin * u, size.height - margin * u - tableSpace, inner, tableSpace};
  layout.legend = {margin * u, layout.table.y - legendSpace, inner, legendSpace};
  const double plotTop = layout.heading.bottom() + gap * u;
  layout.plot = {margin * u, plotTop, inner, std::max(0.0, layout.legend.y - gap * u - plotTop)};
  if (model.elevationCut) {
    const double half = std::max(0.0, (inner - 2 * gap * u) / 2);
    layout.plot.width = half;
    layout.secondPlot = {layout.plot.right() + 2 * gap * u, plotTop, half, layout.plot.height};
  }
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
