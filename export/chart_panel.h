// A panel of a chart against frequency: the values of one quantity of every
// source over the shared frequency scale, in a frame with its own scale of
// values (logarithmic from 1 to 10 for SWR, with the levels 1.5, 2 and 3
// marked), its caption rotated on the left, and a note where it has no values.
#pragma once

#include <string>
#include <vector>

#include "export/figure_canvas.h"
#include "export/plot_figure.h"
#include "exportmodel/chart_axes.h"
#include "exportmodel/chart_model.h"
#include "exportmodel/figure_layout.h"

namespace qz {

// In units: the room left of a panel's frame for its caption and tick labels, and
// the radius of a full-size marker.
inline constexpr double chartLeftRoom = 70;
inline constexpr double markerRadius = 3.2;

// A tick value as its label: to the scale's decimals, the logarithmic scale's
// without trailing zeros ("1.5", "10").
std::string chartTickText(const AxisScale& scale, double value);

// The marker of a value: a filled disc for a panel's main value, an open square
// for its second (the reactance); `radius` in units.
void drawChartMarker(const FigureCanvas& canvas, const DevicePoint& point, ChartPart part,
                     double radius = markerRadius);

// The marker radius for points `closestSpacing` apart (in device units) at the
// least: the full size, or less where markers would touch (a sweep of many
// frequencies), never below the smallest.
double chartMarkerRadius(double closestSpacing, double unit);

// The colour of a source's values of one part: the second (the reactance) in a
// hue of its own, far from the first's, so that R and X differ in colour as well
// as marker (the line keeps the source's dashes).
TraceColour chartPartColour(std::size_t sourceIndex, ChartPart part);

// The panel in `frame`, its values placed on the frequency scale `x`.
void drawChartPanel(const FigureCanvas& canvas, const ChartModel& model, const ChartPanel& panel, const AxisScale& x,
                    const Box& frame);

}  // namespace qz
