// The polar plot of a figure: the gain circles, the spokes with angle labels at
// the major ones, the horizon of a half circle, the gain numbers where the
// screen puts them and the traces, 0 dB on the unit circle.
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "display/polar_plot.h"
#include "display/scales_and_labels.h"
#include "export/cairo_library.h"
#include "export/figure_marks.h"
#include "export/plot_figure.h"
#include "exportmodel/number_texts.h"

namespace qz {
namespace {

constexpr double pi = 3.14159265358979323846;

struct PolarMap {
  PolarFrame frame;
  DevicePoint device(WorldPoint p) const {
    return {frame.centreX + frame.radius * p.x, frame.centreY - frame.radius * p.y};
  }
};

// The screen's geometry puts its inmost circle at -40 dB; a figure with another
// range stretches its gains so that the range's end lies there.
constexpr float screenRangeDb = 40;

float gainScale(const FigureModel& model) { return screenRangeDb / polarRangeDb(model.options); }

// The rings' gains, outermost first: the screen's circles, or every ring step
// from 0 dB down to the range.
std::vector<float> ringGains(const FigureModel& model) {
  const FigureOptions& options = model.options;
  if (!options.rangeDb && !options.ringStepDb) return {gridCircleGains.begin(), gridCircleGains.end()};
  const float range = polarRangeDb(options), step = options.ringStepDb.value_or(10.0f);
  std::vector<float> gains;
  for (int i = 0; static_cast<float>(i) * step <= range + 1e-4f; ++i) gains.push_back(-static_cast<float>(i) * step);
  return gains;
}

// The radius of a figure's gain: the screen's, of the gain stretched to the range.
float figureRadius(const FigureModel& model, const ShownPlot& page, float gain) {
  return radiusOf(page, gain * gainScale(model));
}

// A world point of an azimuth trace turned to the angle convention asked for;
// elevation cuts keep their horizon at the right.
WorldPoint oriented(const FigureModel& model, WorldPoint p) {
  if (model.view.cut == PatternCut::Elevation) return p;
  switch (model.options.angles) {
    case AngleConvention::Compass: return {-p.x, p.y};
    case AngleConvention::Math: return {p.y, -p.x};
    case AngleConvention::Nec: break;
  }
  return p;
}

// The direction of a spoke: 0 straight up, 90 to the right, as the grid draws it.
WorldPoint spokeDirection(int angle) {
  const TrigTables& t = trigTables();
  const auto index = static_cast<std::size_t>(angle < 0 ? angle + 360 : angle);
  return {t.sineTable[index], t.cosineTable[index]};
}

// The angle of the cut that lies in a spoke's direction: the azimuth grows
// counter-clockwise from the top (clockwise for a compass, counter-clockwise
// from the right in mathematics), the elevation from the right-hand horizon.
int cutAngleOfSpoke(int spokeAngle, PatternCut cut, AngleConvention angles) {
  // An elevation cut keeps mathematics' way whatever the convention.
  if (cut == PatternCut::Elevation) angles = AngleConvention::Math;
  int angle = -spokeAngle;
  if (angles == AngleConvention::Math) angle = 90 - spokeAngle;
  if (angles == AngleConvention::Compass) angle = spokeAngle;
  return ((angle % 360) + 360) % 360;
}

void drawCircles(const FigureCanvas& canvas, const FigureModel& model, const ShownPlot& page, const PolarMap& map,
                 int angleSpan) {
  cairo_t* cr = canvas.context();
  for (float gain : ringGains(model)) {
    const bool outer = gain == 0;
    canvas.setLine(outer ? figure_lines::axis : figure_lines::grid);
    canvas.setGrey(outer ? figure_lines::axisGrey : figure_lines::gridGrey);
    const double r = map.frame.radius * figureRadius(model, page, gain);
    cairo().new_path(cr);
    cairo().arc(cr, map.frame.centreX, map.frame.centreY, r, angleSpan == 360 ? 0 : -pi, angleSpan == 360 ? 2 * pi : 0);
    cairo().stroke(cr);
  }
}

void drawSpokes(const FigureCanvas& canvas, const ShownPlot& page, const PolarMap& map, int angleSpan) {
  cairo_t* cr = canvas.context();
  const float rIn = radiusOf(page, innerSpokeGain(page.view.radialScale));
  for (const Spoke& spoke : polarSpokes(angleSpan)) {
    canvas.setLine(spoke.major ? figure_lines::grid : figure_lines::minorGrid);
    canvas.setGrey(spoke.major ? figure_lines::gridGrey : figure_lines::minorGridGrey);
    const WorldPoint d = spokeDirection(spoke.angle);
    const DevicePoint from = map.device({rIn * d.x, rIn * d.y});
    const DevicePoint to = map.device(d);
    cairo().move_to(cr, from.x, from.y);
    cairo().line_to(cr, to.x, to.y);
    cairo().stroke(cr);
  }
  if (angleSpan == 360) return;
  // The horizon: the ground under a half circle, across the whole diameter.
  canvas.setLine(figure_lines::axis);
  canvas.setGrey(figure_lines::axisGrey);
  cairo().move_to(cr, map.frame.centreX - map.frame.radius, map.frame.centreY);
  cairo().line_to(cr, map.frame.centreX + map.frame.radius, map.frame.centreY);
  cairo().stroke(cr);
}

void drawAngleLabels(const FigureCanvas& canvas, const PolarMap& map, int angleSpan, PatternCut cut,
                     AngleConvention angles) {
  const TextFont font{figure_fonts::label};
  const double u = canvas.textUnit();
  canvas.setGrey(figure_lines::labelGrey);
  for (const Spoke& spoke : polarSpokes(angleSpan)) {
    if (!spoke.major) continue;
    const std::string text = std::to_string(cutAngleOfSpoke(spoke.angle, cut, angles)) + "\u00b0";
    const WorldPoint d = spokeDirection(spoke.angle);
    const double halfWidth = canvas.textWidth(text, font) / 2, halfHeight = 0.36 * font.size * u;
    const double distance = map.frame.radius + 6 * u + halfWidth * std::fabs(d.x) + halfHeight * std::fabs(d.y);
    const double x = map.frame.centreX + distance * d.x, y = map.frame.centreY - distance * d.y;
    canvas.text(text, x, y + halfHeight, font, TextAlign::Centre);
  }
}

// The numbers of the gain circles where the screen writes them: along the
// upward spoke for an azimuth cut, along the axis right of the centre for an
// elevation cut, just under it, where the traces near the horizon leave them
// clear. Along the axis the inner circles lie close; a number that would touch
// the one outside it moves a line down.
void drawGainLabels(const FigureCanvas& canvas, const FigureModel& model, const ShownPlot& page, const PolarMap& map) {
  const TextFont font{figure_fonts::label};
  const double u = canvas.textUnit();
  const double lineHeight = 1.15 * font.size * u, pad = 3 * u;
  std::vector<float> gains;
  const bool customRings = model.options.rangeDb || model.options.ringStepDb;
  if (customRings) {
    // Rings of their own: each but the unit circle has its number.
    gains = ringGains(model);
    gains.erase(gains.begin());
  } else {
    for (const PolarScaleText& label : polarScaleTexts(page)) {
      gains.insert(gains.end(), label.gains.begin(), label.gains.end());
    }
  }
  std::sort(gains.begin(), gains.end(), std::greater<>());
  const bool alongAxis = page.view.cut == PatternCut::Elevation;
  double y = alongAxis ? 0.9 * font.size * u : 0;
  double leftOfOuter = std::numeric_limits<double>::infinity();
  double belowOuter = -std::numeric_limits<double>::infinity();
  canvas.setGrey(figure_lines::labelGrey);
  for (float gain : gains) {
    const std::string text =
        withMinusSigns(gain == std::floor(gain) ? std::to_string(static_cast<int>(gain)) : fixedNumber(gain, 1));
    const float r = figureRadius(model, page, gain);
    DevicePoint at = map.device(alongAxis ? WorldPoint{r, 0} : WorldPoint{0, r});
    if (alongAxis) {
      const double halfWidth = canvas.textWidth(text, font) / 2;
      if (at.x + halfWidth + pad > leftOfOuter) y += lineHeight;
      leftOfOuter = at.x - halfWidth;
    } else if (customRings && at.y < belowOuter + lineHeight) {
      // Up the spoke, rings of small steps crowd towards the centre: a number
      // that would touch the one above it is left out.
      continue;
    }
    belowOuter = at.y;
    canvas.haloText(text, at.x, at.y + y, font);
  }
}

}  // namespace

float figureRadiusOf(const FigureModel& model, const ShownPlot& page, float gain) {
  return figureRadius(model, page, gain);
}

WorldPoint orientedPoint(const FigureModel& model, WorldPoint p) { return oriented(model, p); }

void drawPolarPlot(const FigureCanvas& canvas, const FigureModel& model, const Box& plot) {
  const ShownPlot& page = *model.pagePlot();
  const PolarMap map{polarFrameIn(plot, model.angleSpan, canvas.textUnit())};
  drawCircles(canvas, model, page, map, model.angleSpan);
  drawSpokes(canvas, page, map, model.angleSpan);
  drawAngleLabels(canvas, map, model.angleSpan, model.view.cut, model.options.angles);
  drawGainLabels(canvas, model, page, map);
  // The first file's trace is drawn last, on top.
  const float scale = gainScale(model);
  for (std::size_t i = model.traces.size(); i-- > 0;) {
    ShownPlot trace = model.traces[i].plot;
    if (!trace.hasPlot) continue;
    if (scale != 1) {
      for (float& gain : trace.trace) gain *= scale;
    }
    std::vector<DevicePoint> points;
    for (const WorldPoint& p : polarTracePoints(trace)) points.push_back(map.device(oriented(model, p)));
    strokeTrace(canvas, points, i);
  }
  drawPolarMarks(canvas, model, map.frame);
}

}  // namespace qz
