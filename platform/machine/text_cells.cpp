/*
 * Edits the character grid and reads rows back as UTF-8; callers count rows and columns from 1, so
 * put(25, 80) writes cells_[24][79], without a range check.
 */
#include "platform/machine/text_cells.h"

#include <algorithm>

#include "platform/machine/code_page_437.h"

namespace qz {

void TextCells::clear() {
  for (auto& row : cells_) row.fill(' ');
}

void TextCells::put(int row, int column, std::uint8_t code) {
  cells_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)] = code;
}

void TextCells::scrollUp() {
  std::rotate(cells_.begin(), cells_.begin() + 1, cells_.end());
  // The rotation brought the old top row down here.
  cells_.back().fill(' ');
}

std::string TextCells::rowText(int row) const {
  const auto& cells = cells_[static_cast<std::size_t>(row - 1)];
  std::string bytes(cells.begin(), cells.end());
  for (char& c : bytes) {
    if (c == 0) c = ' ';
  }
  // On a blank row the search gives npos, and npos + 1 wraps to 0, erasing everything.
  bytes.erase(bytes.find_last_not_of(' ') + 1);
  return utf8FromCp437(bytes);
}

}  // namespace qz
