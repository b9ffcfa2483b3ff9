// The rectangular plot: two solid axes, the dotted gain levels and angle lines,
// and the trace of the cut shown, gain against angle down to the cutoff.
#pragma once

#include "plot_context.h"

namespace qz {

// The dB between the dots of an angle line for a cutoff.
float angleLineGainStep(float gainCutoff);

void drawRectangularGrid(PlotContext& context);
void drawRectangularTrace(PlotContext& context, const PlotCut& cut);

}  // namespace qz
