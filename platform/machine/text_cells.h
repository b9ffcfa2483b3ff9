// The 80 x 25 text grid of one page: which character was last printed into each
// cell since the page was cleared. It feeds the text dump that sits beside every
// picture; the pixels of the characters live in the page itself.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qz {

inline constexpr int textColumns = 80;
inline constexpr int textRows = 25;

class TextCells {
 public:
  TextCells() { clear(); }

  void clear();
  void put(int row, int column, std::uint8_t code);  // row, column from 1
  std::uint8_t at(int row, int column) const {
    return cells_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
  }
  void scrollUp();
  // The characters of a row as UTF-8, trailing blanks removed.
  std::string rowText(int row) const;

 private:
  std::array<std::array<std::uint8_t, textColumns>, textRows> cells_{};
};

}  // namespace qz
