#include "plot_geometry.h"

#include <cmath>

#include "qz_error.h"

namespace qz {
namespace {

struct ViewportRow {
  int mode;
  PixelRect polar;
  PixelRect rectangular;
};

constexpr ViewportRow viewportTable[] = {
    {9, {92, 1, 562, 349}, {52, 21, 620, 301}},
    {3, {103, 1, 633, 347}, {58, 21, 697, 301}},
    {2, {92, 1, 562, 199}, {51, 11, 619, 171}},
};

constexpr float pixelFraction = 0.995f;
constexpr float logRadiusBase = 0.89f;

}  // namespace

int nearestInt16(double value) {
  const double rounded = std::nearbyint(value);
  if (!(rounded >= -32768.0 && rounded <= 32767.0)) {
    throw QzError(errnum::overflow, FailLocation::PixelOverflow, "pixel coordinate out of range");
  }
  return static_cast<int>(rounded);
}

void buildTrigTables(PlotGeometry& g) {
  g.degToRad = static_cast<float>(4.0 * std::atan(1.0) / 180.0);
  auto& sine = g.sineTable;
  auto& cosine = g.cosineTable;
  for (int d = 0; d <= 90; ++d) {
    const auto i = static_cast<std::size_t>(d);
    const double angle = static_cast<double>(d) * static_cast<double>(g.degToRad);
    sine[i] = static_cast<float>(std::sin(angle));
    sine[180 - i] = sine[i];
    sine[180 + i] = -sine[i];
    sine[360 - i] = -sine[i];
    cosine[i] = static_cast<float>(std::cos(angle));
    cosine[180 - i] = -cosine[i];
    cosine[180 + i] = -cosine[i];
    cosine[360 - i] = cosine[i];
  }
}

void selectPlotViewport(PlotGeometry& g, EmulatedDisplay& display, int displayMode, bool polarPlot) {
  const ViewportRow* row = &viewportTable[0];
  for (const ViewportRow& candidate : viewportTable) {
    if (candidate.mode == displayMode) row = &candidate;
  }
  const PixelRect& rect = polarPlot ? row->polar : row->rectangular;
  g.plotLeft = rect.left;
  g.plotTop = rect.top;
  g.plotRight = rect.right;
  g.plotBottom = rect.bottom;
  g.plotWidth = static_cast<float>(g.plotRight - g.plotLeft);
  g.plotHeight = static_cast<float>(g.plotBottom - g.plotTop);
  display.setViewport(rect);
}

void setPlotWindow(PlotGeometry& g, WindowKind kind, int angleSpan, float gainCutoff) {
  PlotWindow& w = g.plotWindow;
  switch (kind) {
    case WindowKind::Rectangular:
      w.xMin = 0;
      w.xMax = static_cast<float>(angleSpan);
      w.yMin = gainCutoff;
      w.yMax = 0;
      break;
    case WindowKind::PolarHalf:
      w.xMin = -1;
      w.xMax = 1;
      w.yMin = -0.65f;
      w.yMax = 1.35f;
      break;
    case WindowKind::PolarFull:
      w.xMin = -1;
      w.xMax = 1;
      w.yMin = -1;
      w.yMax = 1;
      break;
  }
  w.windowWidth = w.xMax - w.xMin;
  w.windowHeight = w.yMax - w.yMin;
  w.scaleX = static_cast<float>(static_cast<double>(g.plotRight - g.plotLeft) /
                                (static_cast<double>(w.xMax) - static_cast<double>(w.xMin)));
  w.scaleY = static_cast<float>(static_cast<double>(g.plotBottom - g.plotTop) /
                                (static_cast<double>(w.yMax) - static_cast<double>(w.yMin)));
  g.pixelWidth = static_cast<float>(static_cast<double>(pixelFraction) * w.windowWidth / g.plotWidth);
  g.pixelHeight = static_cast<float>(static_cast<double>(pixelFraction) * w.windowHeight / g.plotHeight);
}

float gainToRadius(const PlotGeometry& g, bool logScale, float gain) {
  float t;
  if (logScale) {
    t = static_cast<float>(std::pow(static_cast<double>(logRadiusBase), -static_cast<double>(gain) / 2.0));
  } else {
    t = static_cast<float>(static_cast<double>(gain) / 50.0 + 1.0);
  }
  return t < g.pixelWidth ? g.pixelWidth : t;
}

}  // namespace qz
