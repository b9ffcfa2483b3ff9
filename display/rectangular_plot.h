// The rectangular plot: two solid axes, the dotted gain levels and angle lines,
// and the trace of the cut shown, gain against angle down to the cutoff. The
// facts of the grid are functions of their own so that every picture of a
// rectangular plot draws the same levels and lines.
#pragma once

#include <vector>

#include "display/plot_canvas.h"
#include "display/shown_plot.h"

namespace qz {

// The dB between the dots of an angle line for a cutoff.
float angleLineGainStep(float gainCutoff);

// Degrees between the dots of a gain level (4 for a span of 360) and between
// the dotted angle lines (20 for a span of 360).
int levelAngleStep(int angleSpan);
int angleLineStep(int angleSpan);

// The gains of the levels, from 0 dB down by a tenth of the cutoff. They are
// summed in single precision, so the last one can fall just below the cutoff
// and be left out: 10 or 11 levels.
std::vector<float> levelGains(float gainCutoff);

// The angles of the angle lines: every angleLineStep degrees up to the span,
// none at 0 degrees, where the left axis is.
std::vector<int> angleLineAngles(int angleSpan);

// The trace's world points, (degrees, dB) from 0 to the plot's angle span;
// points below the cutoff lie outside the window.
std::vector<WorldPoint> rectangularTracePoints(const ShownPlot& plot);

void drawRectangularGrid(PlotCanvas& canvas, const ShownPlot& plot);
void drawRectangularTrace(PlotCanvas& canvas, const ShownPlot& plot);

}  // namespace qz
