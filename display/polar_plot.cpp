#include "polar_plot.h"

#include "plot_geometry.h"

namespace qz {
namespace {

float radiusOf(PlotContext& context, float gain) {
  return gainToRadius(context.geometry, context.view.logScale, gain);
}

}  // namespace

void dotCircle(PlotContext& context, float radius) {
  PlotCanvas canvas = context.canvas();
  const auto& g = context.geometry;
  const int step = nearestInt16(1.0 / static_cast<double>(radius) + 0.3);
  for (int i = 0; i <= context.workingPlot().angleSpan; i += step) {
    const auto index = static_cast<std::size_t>(i);
    canvas.plotPoint(radius * g.cosineTable[index], radius * g.sineTable[index]);
  }
}

void drawPolarGrid(PlotContext& context) {
  for (float gain : {0.0f, -10.0f, -20.0f, -30.0f, -40.0f}) dotCircle(context, radiusOf(context, gain));

  const auto& g = context.geometry;
  PlotCanvas canvas = context.canvas();
  const float innerGain = context.view.logScale ? -30.0f : -40.0f;
  const float rIn = radiusOf(context, innerGain);
  const float dr = static_cast<float>((1.0 - static_cast<double>(rIn)) / (spokeDots - 1));
  const bool fullCircle = context.workingPlot().angleSpan == 360;
  const int firstAngle = fullCircle ? 0 : -90;
  const int lastAngle = fullCircle ? 350 : 90;
  int counter = -1;
  for (int angle = firstAngle; angle <= lastAngle; angle += 10) {
    const auto index = static_cast<std::size_t>(angle < 0 ? angle + 360 : angle);
    const float s = g.sineTable[index];
    const float c = g.cosineTable[index];
    counter = (counter + 1) % 3;
    if (counter == 0) {
      const float p = rIn * s, q = rIn * c, u = dr * s, v = dr * c;
      for (int k = 0; k < spokeDots; ++k) {
        canvas.plotPoint(static_cast<float>(k * static_cast<double>(u) + p),
                         static_cast<float>(k * static_cast<double>(v) + q));
      }
    } else {
      for (int m = nearestInt16(innerGain + 2.0); m <= -2; m += 2) {
        if (m == -30 || m == -20 || m == -10) continue;
        const float r = radiusOf(context, static_cast<float>(m));
        canvas.plotPoint(r * s, r * c);
      }
    }
  }
  if (fullCircle) return;
  const int horizonDots = nearestInt16(46.0 / (1.0 - static_cast<double>(rIn)) * 2.0 * static_cast<double>(rIn));
  for (int k = 1; k <= horizonDots; ++k) {
    canvas.plotPoint(static_cast<float>(-static_cast<double>(rIn) + k * static_cast<double>(dr)), 0.0f);
  }
}

void drawPolarAzimuthTrace(PlotContext& context) {
  const AntennaPlot& plot = context.workingPlot();
  const auto& g = context.geometry;
  PlotCanvas canvas = context.canvas();
  canvas.moveTo(0.0f, radiusOf(context, plot.azimuthCut[0]));
  const int step = plot.angleStep > 0 ? plot.angleStep : 1;
  for (int i = step; i <= 360; i += step) {
    const auto index = static_cast<std::size_t>(i);
    const float r = radiusOf(context, plot.azimuthCut[index]);
    canvas.drawTo(-r * g.sineTable[index], r * g.cosineTable[index]);
  }
}

void drawPolarElevationTrace(PlotContext& context) {
  const AntennaPlot& plot = context.workingPlot();
  const auto& g = context.geometry;
  PlotCanvas canvas = context.canvas();
  canvas.moveTo(radiusOf(context, plot.elevationCut[0]), 0.0f);
  const int step = plot.angleStep > 0 ? plot.angleStep : 1;
  for (int i = step; i <= plot.angleSpan; i += step) {
    const auto index = static_cast<std::size_t>(i);
    const float r = radiusOf(context, plot.elevationCut[index]);
    canvas.drawTo(g.cosineTable[index] * r, g.sineTable[index] * r);
  }
}

}  // namespace qz
