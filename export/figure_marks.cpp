#include "export/figure_marks.h"

#include <cmath>
#include <cstdio>
#include <functional>

#include "analysis/figure_numbers.h"
#include "display/polar_plot.h"
#include "export/cairo_library.h"
#include "export/plot_figure.h"
#include "exportmodel/number_texts.h"

namespace qz {
namespace {

// Sets how far below the peak the two edge ticks are drawn.
constexpr double beamDropDb = 3;
constexpr double tickLength = 7;  // units each side of the trace

double radians(double degrees) { return degrees * 3.14159265358979323846 / 180.0; }

// One decimal is printed and a trailing ".0" is cut off, so 90 reads 90° and 22.5 reads 22.5°.
std::string angleText(double degrees) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", withoutBinaryNoise(degrees));
  std::string out = text;
  if (out.ends_with(".0")) out.resize(out.size() - 2);
  return out + "\u00b0";
}

// A missing gain becomes a dash, which keeps the label's lines in step with the traces. Magnitudes
// under 0.005 are set to zero first, since -0.003 would otherwise print as -0.00.
std::string gainText(std::optional<double> gain, const GainUnit& unit) {
  if (!gain) return "\u2013";
  char text[48];
  std::snprintf(text, sizeof text, "%.2f %s", std::fabs(*gain) < 0.005 ? 0.0 : *gain, unit.gainUnit.c_str());
  return withMinusSigns(text);
}

// The point of the unit circle towards an angle of a cut, as the screen's polar
// plot lays the cut out (polarPoint), at any angle.
WorldPoint unitPoint(PatternCut cut, double angleDeg) {
  const double a = radians(angleDeg);
  switch (cut) {
    case PatternCut::Azimuth: return {static_cast<float>(-std::sin(a)), static_cast<float>(std::cos(a))};
    case PatternCut::Elevation: break;
  }
  return {static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a))};
}

// The gain of the trace as drawn (relative to the page's 0 dB) at its peak.
float drawnPeak(const ShownPlot& plot) {
  // Only data angles are visited, from 0 up to and including the span, because the trace is
  // indexed by degree and advanced by the step.
  float peak = plot.trace[0];
  for (int i = plot.angleStep; i <= plot.angleSpan; i += plot.angleStep)
    peak = std::max(peak, plot.trace[static_cast<std::size_t>(i)]);
  return peak;
}

struct Tick {
  double angleDeg;
  float gain;  // as drawn
};

// Angles come from the trace's figures and heights from its drawn peak. The edges are placed
// exactly 3 dB under that peak instead of being read from the trace between data angles. Without a
// plot or figures there are no ticks, and without a beam only the peak's.
std::vector<Tick> beamTicks(const FigureTrace& trace, int pageSpan) {
  std::vector<Tick> ticks;
  if (!trace.plot.hasPlot || !trace.figures) return ticks;
  const float peak = drawnPeak(trace.plot);
  ticks.push_back({trace.figures->peakDirectionDeg, peak});
  if (trace.figures->beam) {
    ticks.push_back({trace.figures->beam->lowEdgeDeg, peak - static_cast<float>(beamDropDb)});
    ticks.push_back({trace.figures->beam->highEdgeDeg, peak - static_cast<float>(beamDropDb)});
  }
  // The narrower of page and trace decides: an edge at 350 degrees is dropped for a trace of 180
  // degrees even on a full page.
  std::erase_if(ticks, [&](const Tick& tick) { return tick.angleDeg > std::min(pageSpan, trace.plot.angleSpan); });
  return ticks;
}

// The label of a marker: its angle in grey, then each trace's gain in the
// trace's colour, one a line, each over a patch of the background, centred on
// x with the first line's middle at y.
void markerLabel(const FigureCanvas& canvas, const FigureModel& model, const FigureMarker& marker, double x, double y,
                 double lineStep) {
  const TextFont font{figure_fonts::label};
  canvas.setGrey(figure_lines::labelGrey);
  canvas.haloText(angleText(marker.angleDeg), x, y, font);
  // y moves down before each gain, so the angle keeps the first line and trace i stands on line i
  // + 1 below it.
  for (std::size_t i = 0; i < marker.gains.size(); ++i) {
    y += lineStep;
    canvas.setColour(traceStyle(i).colour);
    canvas.haloText(gainText(marker.gains[i], model.unit), x, y, font);
  }
}

void markerLine(const FigureCanvas& canvas, DevicePoint from, DevicePoint to) {
  cairo_t* cr = canvas.context();
  canvas.setGrey(figure_lines::labelGrey);
  // The dashes set a marker apart from the solid ticks and traces.
  canvas.setLine(figure_lines::axis, {4, 3});
  cairo().move_to(cr, from.x, from.y);
  cairo().line_to(cr, to.x, to.y);
  cairo().stroke(cr);
}

void tickLine(const FigureCanvas& canvas, std::size_t trace, DevicePoint from, DevicePoint to) {
  cairo_t* cr = canvas.context();
  canvas.setColour(traceStyle(trace).colour);
  canvas.setLine(figure_lines::trace);
  cairo().move_to(cr, from.x, from.y);
  cairo().line_to(cr, to.x, to.y);
  cairo().stroke(cr);
}

}  // namespace

// The ticks are drawn first: a marker's label, over its patch of background,
// stays legible where the two meet.
void drawPolarMarks(const FigureCanvas& canvas, const FigureModel& model, const PolarFrame& frame) {
  const ShownPlot& page = *model.pagePlot();
  // The device point at an angle of the cut and a radius of the unit circle.
  const auto at = [&](double angleDeg, double radius) {
    const WorldPoint p = orientedPoint(model, unitPoint(model.view.cut, angleDeg));
    return DevicePoint{frame.centreX + frame.radius * radius * p.x, frame.centreY - frame.radius * radius * p.y};
  };
  const double u = canvas.textUnit();
  for (std::size_t i = 0; model.beamEdges && i < model.traces.size(); ++i) {
    for (const Tick& tick : beamTicks(model.traces[i], model.angleSpan)) {
      const double r = figureRadiusOf(model, page, tick.gain);
      const double d = tickLength * u / frame.radius;
      tickLine(canvas, i, at(tick.angleDeg, r - d), at(tick.angleDeg, r + d));
      // Inside the tick, clear of the angle labels round the circle.
      const DevicePoint label = at(tick.angleDeg, std::max(0.0, r - d - 2.2 * figure_fonts::label * u / frame.radius));
      canvas.setColour(traceStyle(i).colour);
      canvas.haloText(angleText(tick.angleDeg), label.x, label.y, TextFont{figure_fonts::label});
    }
  }
  const double lineStep = 1.25 * figure_fonts::label * u;
  for (const FigureMarker& marker : model.markers) {
    if (marker.angleDeg > model.angleSpan) continue;
    markerLine(canvas, at(0, 0), at(marker.angleDeg, 1));
    const DevicePoint label = at(marker.angleDeg, 0.55);
    markerLabel(canvas, model, marker, label.x, label.y - lineStep * static_cast<double>(marker.gains.size()) / 2,
                lineStep);
  }
}

void drawRectangularMarks(const FigureCanvas& canvas, const FigureModel& model, const Box& frame,
                          const PlotWindow& window) {
  // An axis from -180 degrees (--from -180) shows the angles beyond 180 left of 0.
  const auto axisAngle = [&](double angleDeg) { return window.xMin < 0 && angleDeg > 180 ? angleDeg - 360 : angleDeg; };
  // Maps linearly from the window to the frame. On an axis from -180 with a width of 360, 270
  // degrees becomes -90 and lands a quarter of the way across.
  const auto at = [&](double angleDeg, double gain) {
    return DevicePoint{frame.x + (axisAngle(angleDeg) - window.xMin) / window.windowWidth * frame.width,
                       frame.y + (window.yMax - gain) / window.windowHeight * frame.height};
  };
  const double u = canvas.textUnit();
  for (std::size_t i = 0; model.beamEdges && i < model.traces.size(); ++i) {
    for (const Tick& tick : beamTicks(model.traces[i], model.angleSpan)) {
      // Ticks right of the axis or under the cutoff would fall outside the frame, so they are left
      // out.
      if (axisAngle(tick.angleDeg) > window.xMax || tick.gain < window.yMin) continue;
      const DevicePoint p = at(tick.angleDeg, tick.gain);
      tickLine(canvas, i, {p.x, p.y - tickLength * u}, {p.x, p.y + tickLength * u});
      canvas.setColour(traceStyle(i).colour);
      canvas.haloText(angleText(tick.angleDeg), p.x, p.y - tickLength * u - 0.9 * figure_fonts::label * u,
                      TextFont{figure_fonts::label});
    }
  }
  const double lineStep = 1.25 * figure_fonts::label * u;
  for (const FigureMarker& marker : model.markers) {
    // The test uses the angle as placed on the axis, so 270 degrees is kept on an axis from -180
    // to 180.
    if (axisAngle(marker.angleDeg) > window.xMax) continue;
    const DevicePoint top = at(marker.angleDeg, window.yMax), bottom = at(marker.angleDeg, window.yMin);
    markerLine(canvas, top, bottom);
    // The label stands beside the line near the cutoff, where the traces are
    // lowest, on the side with more room.
    const double side = axisAngle(marker.angleDeg) < (window.xMin + window.xMax) / 2 ? 1 : -1;
    const double halfWidth = 34 * u;
    const double lines = static_cast<double>(marker.gains.size());
    // The label is placed from its last line upwards: with two gains the lines stand 2.6, 1.6 and
    // 0.6 steps above the frame's bottom. Sideways, its centre is 38 units from the line, a fixed
    // allowance that does not follow the text's width.
    markerLabel(canvas, model, marker, top.x + side * (halfWidth + 4 * u), bottom.y - (lines + 0.6) * lineStep,
                lineStep);
  }
}

}  // namespace qz
