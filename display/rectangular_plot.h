// The rectangular plot: two solid axes, the dotted gain levels and angle lines,
// and the trace of the cut shown, gain against angle down to the cutoff.
#pragma once

#include "display/plot_canvas.h"
#include "display/shown_plot.h"

namespace qz {

// The dB between the dots of an angle line for a cutoff.
float angleLineGainStep(float gainCutoff);

// Degrees between the dots of a gain level (4 for a span of 360) and between
// the dotted angle lines (20 for a span of 360).
int levelAngleStep(int angleSpan);
int angleLineStep(int angleSpan);

void drawRectangularGrid(PlotCanvas& canvas, const ShownPlot& plot);
void drawRectangularTrace(PlotCanvas& canvas, const ShownPlot& plot);

}  // namespace qz
