// The view commands: polar or rectangular (P), logarithmic or linear (L),
// azimuth or elevation (Enter), the cutoff (Y) and switching antennas (Space),
// with the redraws they end in. In comparison mode a view change redraws both
// antennas, each on its own page, and ends with the other one shown.
#pragma once

#include <optional>

#include "display/pattern_screen.h"
#include "platform/machine/keyboard.h"

namespace qz {

void redrawView(PatternScreen& screen);
// Draws the shown antenna on the hidden page and shows that page.
void redrawOnOtherPage(PatternScreen& screen);

void togglePlotKind(PatternScreen& screen);     // P
void toggleRadialScale(PatternScreen& screen);  // L
// Enter. A plot file always has its azimuth cut; a source that holds none opens
// on its elevation cut, and where no antenna on the pages has an azimuth cut,
// there is nothing to turn to: false, and nothing changes.
[[nodiscard]] bool toggleCut(PatternScreen& screen);
void switchAntennas(PatternScreen& screen);  // Space

// Y: asks for the cutoff and redraws; NoMoreKeys, with the view as it was, when
// the prompt waits and no key can come.
[[nodiscard]] std::optional<NoMoreKeys> askGainCutoff(PatternScreen& screen, Keyboard& keyboard);

// The cutoff a typed answer gives: 0 keeps the old one, others are clamped to
// 1..100 dB below 0.
float cutoffForAnswer(double answer, float oldCutoff);

}  // namespace qz
