// Placing texts on the 80 x 25 grid: at a row and column, ending in column 80, or
// centred over columns 7 to 78. A text longer than the row is cut to its first 80
// characters and starts in column 1; a text that would start beyond column 80
// writes nothing.
#pragma once

#include <string>

#include "platform/machine/emulated_display.h"

namespace qz {

void writeAt(EmulatedDisplay& display, int row, int column, const std::string& text);
void writeLineAt(EmulatedDisplay& display, int row, int column, const std::string& text);
void writeEndingAtColumn80(EmulatedDisplay& display, int row, const std::string& text);
// The column of the centring rule for a text of `length` characters.
int centredColumn(int length);
void writeCentred(EmulatedDisplay& display, int row, const std::string& text);

}  // namespace qz
