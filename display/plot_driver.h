// The conductor of a picture: drawView copies the shown antenna into the working
// plot (less its normalisation offsets), clears the active page, sets the world
// window and draws the layers in their fixed order; clearPage wipes the page.
#pragma once

#include "plot_context.h"

namespace qz {

void clearPage(PlotContext& context);

// Makes the working plot and the world window those of the shown antenna, as a
// picture of the current view needs them, without drawing anything.
void prepareShownPlot(PlotContext& context);

// True when the page shows "No elevation data" instead of a plot.
bool showsNoElevationData(PlotContext& context);

void drawView(PlotContext& context);

}  // namespace qz
