/*
 * Builds a table of single-bit masks and two strings of 18 bytes, one byte 255 with seventeen zero
 * bytes after or before it.
 */
#include "printdump/printer_tables.h"

#include <cmath>

namespace qz {

std::array<std::int16_t, 16> buildBitMask() {
  std::array<std::int16_t, 16> mask{};
  for (int i = 0; i <= 14; ++i)
    mask[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(std::lround(std::pow(2.0, i)));
  // 32768 does not fit a signed 16-bit integer, so bit 15 is set by its pattern and reads as
  // -32768.
  mask[15] = static_cast<std::int16_t>(static_cast<std::uint16_t>(0x8000));
  return mask;
}

std::string buildPrintFrameLeft() {
  std::string frame(1, static_cast<char>(255));
  for (int i = 0; i < 17; ++i) frame += '\0';
  return frame;
}

std::string buildPrintFrameRight() {
  std::string frame(1, static_cast<char>(255));
  for (int i = 0; i < 17; ++i) frame.insert(frame.begin(), '\0');
  return frame;
}

}  // namespace qz
