// A finished picture of the visible page as a plain value: one colour number per
// pixel and the colours those numbers show. The PNG writer and the window take it.
#pragma once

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

}  // namespace qz
