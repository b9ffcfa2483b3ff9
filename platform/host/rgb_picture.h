// A picture of 8-bit red, green and blue samples, row by row, as the host writes
// it to PNG files: the square-pixel pictures of the emulated screen.
#pragma once

#include <cstdint>
#include <vector>

namespace qz {

struct RgbPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // 3 bytes a pixel, row-major
};

}  // namespace qz
