// The window's picture: the visible page scaled to the window's rectangle by
// nearest neighbour, straight from its colour numbers into the window's 32-bit
// pixels (0x00RRGGBB), black around the rectangle. It picks the same source
// pixel for each window pixel as SDL's own nearest-neighbour stretch, without
// SDL's intermediate full-colour copy of the page and generic stretch loop.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/machine/rendered_frame.h"

namespace qz {

struct WindowRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// The largest 4:3 rectangle in the middle of a window of WIDTH x HEIGHT, where
// the page shows: circles stay round whatever the mode's pixels are.
WindowRect pictureRectIn(int width, int height);

// The text cursor of a waiting prompt, drawn over the page: page rows top..bottom
// (inclusive), columns left..left+width-1, in one colour.
struct CursorMark {
  int left = 0;
  int width = 0;
  int top = 0;
  int bottom = 0;
  std::uint32_t colour = 0;
};

// The 32-bit pixel of a colour.
inline std::uint32_t windowPixel(const Rgb& colour) {
  return (std::uint32_t{colour.red} << 16) | (std::uint32_t{colour.green} << 8) | colour.blue;
}

// For each of TARGET pixels along one side, the source pixel (of SOURCE) that
// nearest-neighbour scaling shows there.
std::vector<int> nearestSources(int source, int target);

// Keeps the column table between pictures of the same sizes.
class PageScaler {
 public:
  // Draws PAGE (and CURSOR, if any) into RECT of the window's pixels (WIDTH x
  // HEIGHT, PITCH bytes a row) and paints the rest black. A colour number
  // without a palette entry shows colour 0. RECT lies inside the window.
  void draw(const FrameView& page, const std::optional<CursorMark>& cursor, std::uint32_t* pixels, int width,
            int height, int pitch, const WindowRect& rect);

 private:
  std::vector<int> columns_;
  int columnsSource_ = -1;
  std::vector<std::uint32_t> row_;
};

}  // namespace qz
