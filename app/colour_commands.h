// The colour keys 1 to 6 in the EGA mode: each steps one colour and paints its
// layer of the shown picture again, over what the page shows.
#pragma once

#include "colours/colour_keys.h"
#include "colours/colour_scheme.h"
#include "display/pattern_screen.h"

namespace qz {

// Steps the colour of the key and repaints its layer; for key 6 the caller
// shows the help box again. On a page without a plot only the title and legend
// have anything to repaint. An overlay of key O is then drawn again over it.
ColourLayer repaintForColourKey(PatternScreen& screen, ColourScheme& colours, char key);

}  // namespace qz
