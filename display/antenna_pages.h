// Keys A and C: load a further plot file into the slot of the shown antenna. C
// first switches to the other antenna and its page, so that both are held.
#pragma once

#include "plot_context.h"

namespace qz {

void anotherAntenna(PlotContext& context);  // A
void comparisonAntenna(PlotContext& context);  // C
void loadAnotherAntenna(PlotContext& context);

}  // namespace qz
