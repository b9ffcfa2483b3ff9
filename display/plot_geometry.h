// Plot geometry: the sine and cosine tables by whole degree, the plot viewport of
// each mode and plot kind, the world window of a view with its pixel sizes, and
// the conversion of a gain into a polar radius.
#pragma once

#include <array>

#include "emulated_display.h"

namespace qz {

struct PlotWindow {
  float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
  float scaleX = 0, scaleY = 0;
  float windowWidth = 0, windowHeight = 0;
};

struct PlotGeometry {
  float degToRad = 0;
  std::array<float, 361> sineTable{};
  std::array<float, 361> cosineTable{};
  int plotLeft = 0, plotTop = 0, plotRight = 0, plotBottom = 0;
  float plotWidth = 0, plotHeight = 0;
  PlotWindow plotWindow;
  float pixelWidth = 0, pixelHeight = 0;
  float penX = 0, penY = 0;

  PixelRect plotRect() const { return {plotLeft, plotTop, plotRight, plotBottom}; }
};

// Nearest integer, ties to even, as a 16-bit value; error 6 when it does not fit.
int nearestInt16(double value);

void buildTrigTables(PlotGeometry& geometry);

// The viewport of the plot kind in the mode, stored and made the display's.
void selectPlotViewport(PlotGeometry& geometry, EmulatedDisplay& display, int displayMode, bool polarPlot);

enum class WindowKind { Rectangular, PolarHalf, PolarFull };

void setPlotWindow(PlotGeometry& geometry, WindowKind kind, int angleSpan, float gainCutoff);

float gainToRadius(const PlotGeometry& geometry, bool logScale, float gain);

}  // namespace qz
