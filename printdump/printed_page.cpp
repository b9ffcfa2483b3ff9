// The struck dots of a page as a bit per position, rows added as the paper is
// fed, and their picture.
#include "printdump/printed_page.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace qz {
namespace {

constexpr std::uint8_t paper = 0;
constexpr std::uint8_t ink = 1;

// Rows of 1/216 inch become rows of 1/120 inch: a 3/216 inch dot covers
// floor(r * 120 / 216) up to floor((r + 3) * 120 / 216) - 1, at least one row.
int pictureRow(int row216) { return row216 * PrintedPage::dotsPerInch / PrintedPage::feedPerInch; }

}  // namespace

bool PrintedPage::holds(int column, int row216) {
  return column >= 0 && column < maxColumns && row216 >= 0 && row216 <= maxRow216;
}

void PrintedPage::strike(int column, int row216) {
  if (!holds(column, row216)) {
    throw std::out_of_range("dot (" + std::to_string(column) + ", " + std::to_string(row216) + ") is off the page");
  }
  const std::size_t wanted = static_cast<std::size_t>(row216 + 1) * wordsPerRow;
  if (rows_.size() < wanted) rows_.resize(wanted, 0);
  rows_[wordOf(column, row216)] |= bitOf(column);
  ++strikes_;
  lastColumn_ = std::max(lastColumn_, column);
  lastRow216_ = std::max(lastRow216_, row216);
}

bool PrintedPage::struck(int column, int row216) const {
  if (!holds(column, row216)) return false;
  const std::size_t word = wordOf(column, row216);
  return word < rows_.size() && (rows_[word] & bitOf(column)) != 0;
}

std::vector<PrinterDot> PrintedPage::dots() const {
  std::vector<PrinterDot> all;
  forEachDot([&all](const PrinterDot& dot) { all.push_back(dot); });
  std::sort(all.begin(), all.end());
  return all;
}

RenderedFrame renderPage(const PrintedPage& page) {
  RenderedFrame frame;
  frame.width = page.lastColumn() + 1;
  frame.height = pictureRow(page.lastRow216() + PrintedPage::pinPitch216) + 1;
  frame.pixels.assign(static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height), paper);
  frame.palette = {{0xFF, 0xFF, 0xFF}, {0x00, 0x00, 0x00}};
  const auto width = static_cast<std::size_t>(frame.width);
  page.forEachDot([&frame, width](const PrinterDot& dot) {
    const int top = pictureRow(dot.row216);
    const int bottom = std::max(top, pictureRow(dot.row216 + PrintedPage::pinPitch216) - 1);
    for (int y = top; y <= bottom; ++y) {
      frame.pixels[static_cast<std::size_t>(y) * width + static_cast<std::size_t>(dot.column)] = ink;
    }
  });
  return frame;
}

}  // namespace qz
