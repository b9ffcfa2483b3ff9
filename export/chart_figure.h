// A chart against frequency as a figure for reports: a panel per quantity,
// stacked on a shared frequency axis, each source's values joined by a line in
// its colour and dashes with a marker at each computed frequency, a legend of
// the sources, and for SWR a logarithmic scale from 1 to 10 with lines at 1.5, 2
// and 3. A Smith chart, when asked for, is a square at the left of the panels
// (or the chart's only panel, in its middle).
#pragma once

#include <cairo.h>

#include <string>

#include "exportmodel/chart_model.h"
#include "exportmodel/figure_format.h"
#include "exportmodel/figure_layout.h"

namespace qz {

// 800 x 600 for up to three panels, 150 higher for each further one, 300 wider
// with a Smith chart beside them; 700 x 700 for a Smith chart alone.
FigureSize defaultChartSize(const ChartModel& model);

// Draws the chart on a cairo context whose surface is `size` large.
void drawChart(cairo_t* cr, const ChartModel& model, FigureSize size);

// The picture of width x height (pixels for PNG, points for SVG and PDF).
std::string renderChart(const ChartModel& model, FigureFormat format, FigureSize size);

}  // namespace qz
