// World drawing through the plot window of one picture: points and lines mapped
// to pixels with nearest-even rounding and clipped to the viewport, and the trace
// pen that dots a run about one pixel at a time (0.995 of a pixel, so no gap
// opens). A canvas makes its viewport the display's while it draws; a dotted or
// dashed canvas sets only some of the points it is given, in a fixed rhythm.
#pragma once

#include <cstdint>
#include <vector>

#include "display/plot_geometry.h"
#include "platform/machine/emulated_display.h"

namespace qz {

class PlotCanvas {
 public:
  PlotCanvas(EmulatedDisplay& display, const PlotMapping& mapping);

  void plotPoint(float x, float y);
  void drawLine(float x1, float y1, float x2, float y2);
  // A line in one of the display's line styles.
  void drawStyledLine(float x1, float y1, float x2, float y2, std::uint16_t style);
  void moveTo(float x, float y);
  void drawTo(float x, float y);
  // A trace: the pen moved to the first point and drawn to each of the others.
  void drawTrace(const std::vector<WorldPoint>& points);

  const PlotMapping& mapping() const { return mapping_; }
  // From now on only the first, third, fifth ... point is set.
  void dotEveryOther() { dashed(1, 1); }
  // From now on points come in runs: `set` points set, then `skipped` left out.
  void dashed(int set, int skipped) {
    dashSet_ = set;
    dashPeriod_ = set + skipped;
  }

 private:
  int pixelX(float x) const;
  int pixelY(float y) const;

  EmulatedDisplay& display_;
  PlotMapping mapping_;
  float penX_ = 0;
  float penY_ = 0;
  int dashSet_ = 1;
  int dashPeriod_ = 1;  // 1: every point is set
  long points_ = 0;
};

}  // namespace qz
