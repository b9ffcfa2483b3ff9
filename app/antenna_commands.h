// Keys A and C: load a further plot file into the slot of the shown antenna. C
// first switches to the other antenna and its page, so that both are held; A
// ends comparison and normalisation.
#pragma once

#include "app/plot_file_selection.h"
#include "display/pattern_screen.h"

namespace qz {

void anotherAntenna(PatternScreen& screen, PlotFileSelection& selection, SelectionScreen& selectionScreen);
void comparisonAntenna(PatternScreen& screen, PlotFileSelection& selection, SelectionScreen& selectionScreen);

}  // namespace qz
