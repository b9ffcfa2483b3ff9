// A cut of a loaded plot as points of absolute gain: the points the file gave
// (a half pattern with its mirror), at the plot's step, each at its reference
// gain plus its stored gain, as the decimals the file wrote; or, for a cut the
// plot draws resampled, the points its source gave.
#pragma once

#include "analysis/cut_figures.h"
#include "plotdata/antenna_plot.h"
#include "plotdata/cut_values.h"

namespace qz::patternfiles {

// The azimuth cut round the circle; the elevation cut round it in free space,
// from 0 to 180 degrees over ground. Throws FiguresError for an elevation cut
// of a plot without one, or a step other than 1 or 2 degrees.
CutValues plotCutValues(const AntennaPlot& plot, PatternCut cut);

}  // namespace qz::patternfiles
