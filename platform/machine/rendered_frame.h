// A finished picture of the visible page as a plain value: one colour number per
// pixel and the colours those numbers show. The PNG writer and the window take it.
// FrameView is the same picture seen in place, without a copy of its pixels.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qz {

struct Rgb {
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
  bool operator==(const Rgb&) const = default;
};

struct RenderedFrame {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // row-major colour numbers
  std::vector<Rgb> palette;          // colour of each number
};

// A picture whose pixels stay where they are (a page of the display, or a
// RenderedFrame); valid while they are. Null pixels stand for colour 0 throughout.
struct FrameView {
  int width = 0;
  int height = 0;
  const std::uint8_t* pixels = nullptr;  // row-major colour numbers, or null
  std::array<Rgb, 256> palette{};
  std::size_t paletteSize = 0;

  // The view of a frame; a palette longer than 256 colours is cut to 256 and
  // paletteOverflow() tells so.
  static FrameView of(const RenderedFrame& frame) {
    FrameView view;
    view.width = frame.width;
    view.height = frame.height;
    view.pixels = frame.pixels.empty() ? nullptr : frame.pixels.data();
    view.paletteSize = frame.palette.size();
    for (std::size_t i = 0; i < frame.palette.size() && i < view.palette.size(); ++i)
      view.palette[i] = frame.palette[i];
    return view;
  }
  bool paletteOverflow() const { return paletteSize > palette.size(); }
};

}  // namespace qz
