// Numbers as the figures write them: minus signs instead of hyphens, a leading
// zero before a bare decimal point, and a fixed count of decimals without a
// negative zero.
#pragma once

#include <string>

namespace qz {

// A number to `decimals` places, with a minus sign and no negative zero.
std::string fixedNumber(double value, int decimals);

// The text with ASCII hyphens before digits written as minus signs.
std::string withMinusSigns(const std::string& text);

// The screen's numbers as a report writes them: a leading zero before a bare
// decimal point (".50" becomes "0.50") and minus signs.
std::string readableNumbers(const std::string& text);

}  // namespace qz
