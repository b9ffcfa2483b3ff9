// The ROM fonts of the emulated adapters, rasterised from the PC ROM font files at
// build time and compiled into the program, so no font file is needed at run time.
#pragma once

#include <cstdint>

namespace qz {

// One bitmap font of 256 glyphs, each cellHeight rows of cellWidth pixels. Row y
// of glyph c is rows[c * cellHeight + y]; bit 15 is the leftmost pixel.
struct GlyphFont {
  int cellWidth;
  int cellHeight;
  const std::uint16_t* rows;

  bool bitAt(std::uint8_t code, int x, int y) const { return (rows[code * cellHeight + y] & (0x8000u >> x)) != 0; }
};

const GlyphFont& egaFont();  // 8 x 14, modes 9 and 0
const GlyphFont& mdaFont();  // 9 x 14, mode 3
const GlyphFont& cgaFont();  // 8 x 8, mode 2

}  // namespace qz
