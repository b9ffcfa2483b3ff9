// A vertical bar of the colour scale in a box, the greatest at the top, with
// the labels of its ticks to its right and a caption above.
#pragma once

#include <string>
#include <vector>

#include "export/figure_canvas.h"

namespace qz {

// The labels of `ticks` are values from `least` to `greatest`.
struct ScaleBar {
  double least;
  double greatest;
  std::vector<double> ticks;
  std::string caption;
  int decimals;
};
void drawScaleBar(const FigureCanvas& canvas, const ScaleBar& bar, double x, double top, double width, double height);

}  // namespace qz
