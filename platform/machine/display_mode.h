// The display modes of the emulated adapters and the one table of their facts:
// the size of a page, the pages and bit planes, the colours, the text cell and
// its ROM font. Whatever depends on the mode reads it from here.
#pragma once

#include "platform/machine/glyph_font.h"

namespace qz {

// The modes in the order of their rows in the table (display_mode.cpp), Ega last.
enum class DisplayMode { Text, Cga, Hercules, Ega };
inline constexpr int displayModeCount = static_cast<int>(DisplayMode::Ega) + 1;

struct PixelRect {
  int left;
  int top;
  int right;   // inclusive
  int bottom;  // inclusive
  bool operator==(const PixelRect&) const = default;
};

// The best adapter of the emulated machine; each can set the modes of the ones
// after it as well.
enum class Adapter { Ega, Hercules, Cga, None };

// A row of the table. The table names every fact of a mode and, of the flags
// (each false unless the row says otherwise), those that hold in it.
struct DisplayModeShape {
  DisplayMode mode;
  int number;  // the mode's number: 0, 2, 3 or 9
  int width;   // pixels of a page
  int height;
  int pages;
  int planes;           // bit planes of a block read
  int firstForeground;  // right after the mode is set
  int cellWidth;        // pixels of a text cell
  int cellHeight;
  const GlyphFont& (*font)();
  PixelRect polarViewport;  // where the plots are drawn, in absolute pixels
  PixelRect rectangularViewport;
  // How the adapter shows the mode.
  bool graphics = false;            // a graphics mode, not the text mode
  bool sixteenColours = false;      // colour numbers 0..15; else 0 and 1
  bool cellBackgrounds = false;     // each text cell keeps the background colour it was printed with
  bool backgroundNumber = false;    // colour number 0 shows the colour the background number chooses
  bool textBackgroundKept = false;  // leaving it for text mode keeps the text background
  // What the program offers in the mode; callers ask these, never the mode.
  bool userColours = false;  // the colour keys and the colour file
  bool comparison = false;   // a second antenna on the second page (key C)
  bool printable = false;    // the screen dump of Shift+F10 and Shift+PrtSc
};

const DisplayModeShape& shapeOf(DisplayMode mode);

bool adapterHasMode(Adapter adapter, DisplayMode mode);

// The words of one row of a block read of the whole screen width: its bit
// planes of ceil(width / 8) bytes each, paired into words.
inline int blockRowWords(const DisplayModeShape& shape) { return shape.planes * ((shape.width + 15) / 16); }

// The last pixel column and row of the screen in a mode.
inline int screenRightOf(DisplayMode mode) { return shapeOf(mode).width - 1; }
inline int screenBottomOf(DisplayMode mode) { return shapeOf(mode).height - 1; }

}  // namespace qz
