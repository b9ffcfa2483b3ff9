// The texts of a plot page, placed by text row and column so that they fall on
// the grid lines they label in every mode: the scale numbers, the title (broken
// into up to four lines in the polar plot) and the legend.
#pragma once

#include "display/shown_plot.h"
#include "platform/machine/emulated_display.h"

namespace qz {

void drawScales(EmulatedDisplay& display, const ShownPlot& plot);
void drawTitle(EmulatedDisplay& display, const ShownPlot& plot);
void drawLegend(EmulatedDisplay& display, const ShownPlot& plot);

}  // namespace qz
