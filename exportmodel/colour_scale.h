// The colour scale of the figures that show a quantity by colour (the gain over
// the sphere, the current along the wires): dark blue through green to yellow,
// lighter with every step, so that it reads in order in colour, in grey and to
// the common colour-vision deficiencies. The anchors are those of the scale
// known as viridis.
#pragma once

#include "export/figure_canvas.h"
#include "exportmodel/trace_style.h"

namespace qz {

// The colour at a place of the scale, from 0 (the least) to 1 (the greatest);
// values beyond are held at the ends.
TraceColour scaleColour(double fraction);

// A vertical bar of the scale in `box`, the greatest at the top, with the
// labels of `ticks` (values from `least` to `greatest`) to its right and a
// caption above.
struct ScaleBar {
  double least;
  double greatest;
  std::vector<double> ticks;
  std::string caption;
  int decimals;
};
void drawScaleBar(const FigureCanvas& canvas, const ScaleBar& bar, double x, double top, double width, double height);

}  // namespace qz
