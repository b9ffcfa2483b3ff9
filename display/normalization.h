// Normalisation: antennas drawn against the strongest one's reference gain,
// separately for the azimuth and the elevation cut. A weaker antenna's gains
// are lowered by the amount the strongest one's reference exceeds its own, and
// it borrows the strongest one's "0 dB = " legend. On the screen only the page
// whose drawing changes is redrawn.
#pragma once

#include <vector>

#include "display/pattern_screen.h"

namespace qz {

// The offsets of any number of plots: for each cut, the strongest reference
// gain less the plot's own. A cut is compared only among the plots that have
// it (a plot file may lack its elevation cut); a plot without it keeps offset 0
// there.
std::vector<CutOffsets> offsetsToStrongest(const std::vector<const AntennaPlot*>& plots);

// The four offsets from the two antennas' reference gains, as offsetsToStrongest
// gives them. A cut is compared only when both antennas have it; otherwise
// neither is lowered.
void computeOffsets(AntennaPages& pages);

void toggleNormalization(PatternScreen& screen);  // N

// After a plot was stored into the shown slot while normalisation is on.
void normalizeAfterLoad(PatternScreen& screen);

// Normalises or draws the plot just stored; one without an azimuth cut on its
// elevation cut, unless antennas are compared.
void showLoadedPlot(PatternScreen& screen);

}  // namespace qz
