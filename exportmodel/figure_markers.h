// The markers of --marker: at angles of the cut, each with every trace's gain
// there, for the figure to label.
#pragma once

#include <vector>

#include "exportmodel/figure_model.h"

namespace qz {

// The markers at the angles, with every trace's absolute gain: the plot file's
// value at a data angle, the straight line in dB between the two data angles
// around any other (as the trace is drawn); nothing beyond the trace's span.
std::vector<FigureMarker> figureMarkers(const std::vector<NamedPlot>& plots, const FigureModel& model,
                                        const std::vector<double>& anglesDeg);

}  // namespace qz
