// The Smith chart's drawing: the grid first, then its labels and the SWR
// circles, then the loci over them and their labels over everything.
#include "export/smith_panel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "export/cairo_library.h"
#include "export/chart_panel.h"
#include "export/plot_figure.h"

namespace qz {
namespace {

// In units.
constexpr double captionRoom = 26;
constexpr double noteRoom = 18;  // under the rim, for the note of points beyond it
constexpr double markedLevelLine = 1.0;
constexpr int arcPoints = 64;

void strokePath(const FigureCanvas& canvas, const std::vector<DevicePoint>& points) {
  cairo_t* cr = canvas.context();
  cairo().new_path(cr);
  cairo().move_to(cr, points.front().x, points.front().y);
  for (std::size_t i = 1; i < points.size(); ++i) cairo().line_to(cr, points[i].x, points[i].y);
  cairo().stroke(cr);
}

void strokeCircle(const FigureCanvas& canvas, const DevicePoint& centre, double radius) {
  cairo_t* cr = canvas.context();
  cairo().new_path(cr);
  cairo().arc(cr, centre.x, centre.y, radius, 0, 2 * std::numbers::pi);
  cairo().stroke(cr);
}

void drawGrid(const FigureCanvas& canvas, const SmithFrame& place) {
  canvas.setGrey(figure_lines::gridGrey);
  canvas.setLine(figure_lines::grid);
  for (const double r : smithResistances) {
    const SmithCircle circle = resistanceCircle(r);
    strokeCircle(canvas, place.at(circle.centre), circle.radius * place.radius);
  }
  for (const double x : smithReactances) {
    for (const double sign : {1.0, -1.0}) {
      std::vector<DevicePoint> points;
      for (const std::complex<double> g : reactanceArc(sign * x, arcPoints)) points.push_back(place.at(g));
      strokePath(canvas, points);
    }
  }
  strokePath(canvas, {place.at(-1.0), place.at(1.0)});
  canvas.setGrey(figure_lines::axisGrey);
  canvas.setLine(figure_lines::axis);
  strokeCircle(canvas, place.at(0.0), place.radius);
}

void drawSwrCircles(const FigureCanvas& canvas, const SmithFrame& place) {
  canvas.setGrey(figure_lines::axisGrey);
  canvas.setLine(markedLevelLine, {5.0, 3.0});
  for (const double ratio : swrMarkedLevels) strokeCircle(canvas, place.at(0.0), swrCircleRadius(ratio) * place.radius);
}

// The runs of a locus, broken where a frequency has no point.
std::vector<std::vector<DevicePoint>> locusRuns(const SmithLocus& locus, const SmithFrame& place) {
  std::vector<std::vector<DevicePoint>> runs(1);
  for (const SmithPoint& point : locus.points) {
    if (!point.reflection) {
      if (!runs.back().empty()) runs.emplace_back();
      continue;
    }
    runs.back().push_back(place.at(*point.reflection));
  }
  if (runs.back().empty()) runs.pop_back();
  return runs;
}

void drawLoci(const FigureCanvas& canvas, const std::vector<SmithLocus>& loci, const SmithFrame& place) {
  for (std::size_t i = loci.size(); i-- > 0;) {
    for (const std::vector<DevicePoint>& run : locusRuns(loci[i], place)) {
      strokeTrace(canvas, run, loci[i].styleIndex);
      canvas.setColour(traceStyle(loci[i].styleIndex).colour);
      double closest = INFINITY;
      for (std::size_t k = 1; k < run.size(); ++k) {
        closest = std::min(closest, std::hypot(run[k].x - run[k - 1].x, run[k].y - run[k - 1].y));
      }
      const double radius = chartMarkerRadius(closest, canvas.unit());
      for (const DevicePoint& point : run) drawChartMarker(canvas, point, ChartPart::Main, radius);
    }
  }
}

bool anyPoint(const std::vector<SmithLocus>& loci) {
  for (const SmithLocus& locus : loci) {
    for (const SmithPoint& point : locus.points) {
      if (point.reflection) return true;
    }
  }
  return false;
}

}  // namespace

SmithFrame smithFrameIn(const Box& box, double u) {
  const double side = std::max(std::min(box.width, box.height - (captionRoom + noteRoom) * u), 0.0);
  return {box.x + box.width / 2, box.y + captionRoom * u + side / 2, std::max(side / 2 - smithLabelRoom * u, 1.0)};
}

void drawSmithPanel(const FigureCanvas& canvas, const std::vector<SmithLocus>& loci, const std::string& caption,
                    const Box& box) {
  const double u = canvas.unit();
  const SmithFrame place = smithFrameIn(box, u);
  const TextFont captionFont{figure_fonts::label, TextWeight::Bold};
  canvas.setGrey(Grey{0.0});
  canvas.text(canvas.fitted(caption, box.width, captionFont), box.x + box.width / 2, box.y + 14 * u, captionFont,
              TextAlign::Centre);
  const SmithTexts texts = placeSmithTexts(canvas, loci, place);
  drawGrid(canvas, place);
  canvas.setGrey(figure_lines::labelGrey);
  for (const PlacedText& label : texts.gridLabels) drawPlacedText(canvas, label);
  drawSwrCircles(canvas, place);
  canvas.setGrey(figure_lines::labelGrey);
  for (const PlacedText& label : texts.swrLabels) drawPlacedText(canvas, label);
  const TextFont noteFont{figure_fonts::legend};
  if (!anyPoint(loci)) {
    canvas.setGrey(figure_lines::labelGrey);
    canvas.haloText("No impedance at these frequencies", place.centreX, place.centreY, noteFont);
    return;
  }
  drawLoci(canvas, loci, place);
  // The frequencies over everything, each in its locus's colour.
  for (std::size_t i = 0; i < loci.size(); ++i) {
    canvas.setColour(traceStyle(loci[i].styleIndex).colour);
    for (const PlacedText& label : texts.frequencyLabels[i]) drawPlacedText(canvas, label);
  }
  if (anyBeyondRim(loci)) {
    canvas.setGrey(figure_lines::labelGrey);
    canvas.text(canvas.fitted("|\u0393| \u2265 1 at some frequencies (a negative resistance): drawn on the rim",
                              box.width, TextFont{figure_fonts::label}),
                place.centreX, place.centreY + place.radius + (smithLabelRoom + 12) * u, TextFont{figure_fonts::label},
                TextAlign::Centre);
  }
}

}  // namespace qz
