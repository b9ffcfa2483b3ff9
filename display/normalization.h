// Normalisation: both antennas drawn against the stronger one's reference gain,
// separately for the azimuth and the elevation cut. The weaker antenna's gains
// are lowered by the amount the stronger one's reference exceeds its own, and it
// borrows the stronger one's "0 dB = " legend. Only the page whose drawing
// changes is redrawn.
#pragma once

#include "display/pattern_screen.h"

namespace qz {

// The four offsets from the two antennas' reference gains. An elevation cut is
// compared only when both antennas have one; otherwise neither is lowered.
void computeOffsets(AntennaPages& pages);

void toggleNormalization(PatternScreen& screen);  // N

// After a plot was stored into the shown slot while normalisation is on.
void normalizeAfterLoad(PatternScreen& screen);

// Normalises or draws the plot just stored.
void showLoadedPlot(PatternScreen& screen);

}  // namespace qz
