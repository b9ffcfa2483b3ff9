// The cursor keys (Left, Right, Ctrl+Left, Ctrl+Right, End) and the mouse over
// the plot, and the cursor layer of each page: the cursor line and its readout
// box, drawn after everything else on the page and taken off before any other
// drawing there, so that hiding it gives the page back exactly.
#pragma once

#include <optional>
#include <string>

#include "display/pattern_screen.h"
#include "platform/machine/keyboard.h"
#include "plotdata/gain_unit.h"

namespace qz {

enum class CursorKey { Left, Right, ControlLeft, ControlRight, End };

// The cursor key that `key` (as the command loop reads it) is, if any.
std::optional<CursorKey> cursorKeyOf(const std::string& key);

// Shows, moves or hides the shown page's cursor. False, changing nothing, for a
// key that moves the cursor on a page without a plot.
bool pressCursorKey(PatternScreen& screen, CursorKey key);

// Moves the shown page's cursor after the pointer; leaving the plot brings it
// back where a key or a click put it, or hides it.
void followPointer(PatternScreen& screen, const PointerEvent& event);

// Draws the cursor layer of every page in use again, as the pages now stand; a
// cursor whose angle the page's picture lacks is hidden. With `shownOnly`, only
// the shown page's layer (the mouse's way, which leaves the other page alone).
void refreshCursorLayers(PatternScreen& screen, const GainUnit& unit, bool shownOnly = false);

// Takes every cursor layer off (before a printout, which shows none).
void removeCursorLayers(PatternScreen& screen);

// The readout of the shown page's cursor in one line; empty while it is hidden.
std::string shownReadoutLine(const PatternScreen& screen, const GainUnit& unit);

}  // namespace qz
