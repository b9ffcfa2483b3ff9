// The layers of a picture, each drawn after selecting its own colour: the grid,
// the trace of the azimuth or elevation cut, the scale numbers, the title and the
// legend. The colour keys call one layer alone to paint it again.
#pragma once

#include "plot_context.h"

namespace qz {

void drawGrid(PlotContext& context);
void drawAzimuthTrace(PlotContext& context);
void drawElevationTrace(PlotContext& context);
void drawScales(PlotContext& context);
void drawTitle(PlotContext& context);
void drawLegend(PlotContext& context);

}  // namespace qz
