/*
 * Works out a starting column from a text's length and writes it there; the right-aligned and
 * centred writers share one row guard, which falls back to column 1.
 */
#include "display/text_placement.h"

#include "display/plot_geometry.h"

namespace qz {
namespace {

void writeWithinRow(EmulatedDisplay& display, int row, int column, const std::string& text) {
  if (static_cast<int>(text.size()) > textColumns || column < 1) {
    writeAt(display, row, 1, text.substr(0, textColumns));
  } else {
    writeAt(display, row, column, text);
  }
}

}  // namespace

void writeAt(EmulatedDisplay& display, int row, int column, const std::string& text) {
  if (column > textColumns) return;
  display.locate(row, column);
  display.print(text);
}

void writeLineAt(EmulatedDisplay& display, int row, int column, const std::string& text) {
  display.locate(row, column);
  display.printLine(text);
}

void writeEndingAtColumn80(EmulatedDisplay& display, int row, const std::string& text) {
  writeWithinRow(display, row, textColumns + 1 - static_cast<int>(text.size()), text);
}

int centredColumn(int length) {
  int column = nearestInt16((72.0 - length) / 2.0 + 7.0);
  // At 78 characters the rule gives column 4, so the text would end at 81; moving it to column 3
  // ends it at 80. At 10 characters it gives 38 and nothing moves.
  if (length + column - 1 > textColumns) column = textColumns + 1 - length;
  return column;
}

void writeCentred(EmulatedDisplay& display, int row, const std::string& text) {
  writeWithinRow(display, row, centredColumn(static_cast<int>(text.size())), text);
}

}  // namespace qz
