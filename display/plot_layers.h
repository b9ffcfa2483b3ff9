// The layers of a picture, each drawn after selecting its own colour: the grid,
// the trace of the cut, the scale numbers, the title and the legend. A picture
// draws them in that order; a colour key draws one of them alone, over what the
// page shows.
#pragma once

#include "colours/colour_scheme.h"
#include "display/shown_plot.h"
#include "platform/machine/emulated_display.h"

namespace qz {

enum class PlotLayer { Grid, Trace, Scales, Title, Legend };

// Draws one layer; the grid, trace and scales only where the page has a plot.
void drawLayer(EmulatedDisplay& display, const ShownPlot& plot, const ColourSelector& colours, PlotLayer layer);

// The whole picture on the page as it stands: the layers in order, or the
// title, legend and "No elevation data" when the page has no plot.
void drawPicture(EmulatedDisplay& display, const ShownPlot& plot, const ColourSelector& colours);

}  // namespace qz
