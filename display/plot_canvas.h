// World drawing through the plot window: points and lines mapped to pixels with
// nearest-even rounding and clipped to the viewport, and the trace pen that dots
// a run about one pixel at a time (0.995 of a pixel, so no gap opens).
#pragma once

#include "emulated_display.h"
#include "plot_geometry.h"

namespace qz {

class PlotCanvas {
 public:
  PlotCanvas(EmulatedDisplay& display, PlotGeometry& geometry) : display_(display), g_(geometry) {}

  void plotPoint(float x, float y);
  void drawLine(float x1, float y1, float x2, float y2);
  void moveTo(float x, float y);
  void drawTo(float x, float y);

 private:
  int pixelX(float x) const;
  int pixelY(float y) const;

  EmulatedDisplay& display_;
  PlotGeometry& g_;
};

}  // namespace qz
