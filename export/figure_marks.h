// The marks a figure can carry over its plot: markers at angles of the cut
// (--marker), each with a label of every trace's gain there, and ticks at each
// trace's peak and -3 dB edges (--beam-edges), with their angles.
#pragma once

#include <optional>
#include <vector>

#include "export/figure_canvas.h"
#include "exportmodel/figure_layout.h"
#include "exportmodel/figure_model.h"
#include "exportmodel/marker_angle.h"

namespace qz {

// The markers at the angles, with every trace's absolute gain: the plot file's
// value at a data angle, the straight line in dB between the two data angles
// around any other (as the trace is drawn); nothing beyond the trace's span.
std::vector<FigureMarker> figureMarkers(const std::vector<NamedPlot>& plots, const FigureModel& model,
                                        const std::vector<double>& anglesDeg);

// The marks over a polar plot's unit circle, or over a rectangular plot's frame
// with the page's world window.
void drawPolarMarks(const FigureCanvas& canvas, const FigureModel& model, const PolarFrame& frame);
void drawRectangularMarks(const FigureCanvas& canvas, const FigureModel& model, const Box& frame,
                          const PlotWindow& window);

}  // namespace qz
