// The display modes of the emulated adapters and the one table of their facts:
// the size of a page, the pages and bit planes, the colours, the text cell and
// its ROM font. Whatever depends on the mode reads it from here.
#pragma once

#include "platform/machine/glyph_font.h"

namespace qz {

enum class DisplayMode { Text, Cga, Hercules, Ega };

// The best adapter of the emulated machine; each can set the modes of the ones
// after it as well.
enum class Adapter { Ega, Hercules, Cga, None };

struct DisplayModeShape {
  DisplayMode mode;
  int number;           // the mode's number: 0, 2, 3 or 9
  int width;            // pixels of a page
  int height;
  int pages;
  int planes;           // bit planes of a block read
  bool sixteenColours;  // colour numbers 0..15; else 0 and 1
  int firstForeground;  // right after the mode is set
  int cellWidth;        // pixels of a text cell
  int cellHeight;
  const GlyphFont& (*font)();
  // What the program offers in the mode; callers ask these, never the mode.
  bool userColours;  // the colour keys and the colour file
  bool comparison;   // a second antenna on the second page (key C)
  bool printable;    // the screen dump of Shift+F10 and Shift+PrtSc
};

const DisplayModeShape& shapeOf(DisplayMode mode);

bool adapterHasMode(Adapter adapter, DisplayMode mode);

// The last pixel column and row of the screen in a mode.
inline int screenRightOf(DisplayMode mode) { return shapeOf(mode).width - 1; }
inline int screenBottomOf(DisplayMode mode) { return shapeOf(mode).height - 1; }

}  // namespace qz
