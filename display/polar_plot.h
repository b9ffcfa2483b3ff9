// The polar plot: dotted gain circles and spokes (with the horizon dots of a half
// circle over ground) and the traces of the azimuth and elevation cuts.
#pragma once

#include "plot_context.h"

namespace qz {

inline constexpr int spokeDots = 46;

void dotCircle(PlotContext& context, float radius);
void drawPolarGrid(PlotContext& context);
void drawPolarAzimuthTrace(PlotContext& context);
void drawPolarElevationTrace(PlotContext& context);

}  // namespace qz
