// The paper a 9-pin printer has printed on: the dot positions its pins have
// struck, one bit per position, so memory follows the size of the paper and not
// the number of strikes; and the picture of that paper. The page has fixed
// bounds that hold any real print, so every size derived from it fits an int.
#pragma once

#include <bit>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/machine/rendered_frame.h"

namespace qz {

// A dot: column in 1/120 inch from the left margin of the paper, row in 1/216
// inch from the top of the first line.
struct PrinterDot {
  int column;
  int row216;
  bool operator==(const PrinterDot&) const = default;
  auto operator<=>(const PrinterDot&) const = default;
};

class PrintedPage {
 public:
  static constexpr int dotsPerInch = 120;  // across, in double density
  static constexpr int feedPerInch = 216;  // the paper feed's unit
  static constexpr int pinPitch216 = 3;    // the pins are 1/72 inch apart
  static constexpr int graphicsPins = 8;   // a bit-image byte drives eight pins

  // The widest 9-pin carriages take 15-inch paper and print 13.6 inches (136
  // columns at 10 per inch), 1632 dots; 17 inches holds any real line with room
  // to spare. A screen print is under 5 inches long; 120 inches (about 3 m) of
  // continuous paper holds dozens of them in one stream. The largest picture is
  // then 2040 x 14414 pixels, about 30 MB.
  static constexpr int maxLineInches = 17;
  static constexpr int maxFeedInches = 120;
  static constexpr int maxColumns = maxLineInches * dotsPerInch;
  static constexpr int maxFeed216 = maxFeedInches * feedPerInch;  // the head's lowest line
  static constexpr int maxRow216 = maxFeed216 + (graphicsPins - 1) * pinPitch216;

  // Whether a dot at this place lies on the page.
  static bool holds(int column, int row216);

  // Strikes the dot; throws std::out_of_range for a dot off the page.
  void strike(int column, int row216);
  bool struck(int column, int row216) const;

  // Strikes so far, a dot struck twice counted twice.
  std::uint64_t strikes() const { return strikes_; }
  // Every struck dot once, sorted.
  std::vector<PrinterDot> dots() const;
  // Calls visit(dot) for every struck dot once, row by row.
  template <class Visit>
  void forEachDot(Visit visit) const;

  // The largest column and row of a struck dot; 0 on blank paper.
  int lastColumn() const { return lastColumn_; }
  int lastRow216() const { return lastRow216_; }

 private:
  static constexpr int bitsPerWord = 64;
  static constexpr int wordsPerRow = (maxColumns + bitsPerWord - 1) / bitsPerWord;
  // The word that holds a dot's bit, and the bit.
  static std::size_t wordOf(int column, int row216) {
    return static_cast<std::size_t>(row216) * wordsPerRow + static_cast<std::size_t>(column / bitsPerWord);
  }
  static std::uint64_t bitOf(int column) { return std::uint64_t{1} << (column % bitsPerWord); }

  std::vector<std::uint64_t> rows_;  // row-major; grows as dots are struck lower down
  std::uint64_t strikes_ = 0;
  int lastColumn_ = 0;
  int lastRow216_ = 0;
};

template <class Visit>
void PrintedPage::forEachDot(Visit visit) const {
  for (std::size_t word = 0; word < rows_.size(); ++word) {
    const int row216 = static_cast<int>(word / wordsPerRow);
    const int firstColumn = static_cast<int>(word % wordsPerRow) * bitsPerWord;
    for (std::uint64_t bits = rows_[word]; bits != 0; bits &= bits - 1) {
      visit(PrinterDot{firstColumn + std::countr_zero(bits), row216});
    }
  }
}

// The page as a picture at 120 dots per inch both ways (so a dot is 1/120 inch
// wide and 1/72 inch high): white paper, black dots, as wide as the last
// column and reaching just below the lowest dot.
RenderedFrame renderPage(const PrintedPage& page);

}  // namespace qz
