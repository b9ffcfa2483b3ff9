// A card of the plain NEC-2 deck nec2c is given, as the deck reader makes it:
// its name and fields, each field as the deck wrote it where nec2c reads that
// text as it stands, else its value written anew.
#pragma once

#include <string>
#include <vector>

namespace qz::nec {

struct PlainCard {
  int line = 0;  // of the deck it comes from
  std::string name;
  std::vector<std::string> texts;  // of its fields; for CM and CE the comment
  std::vector<double> values;      // of its fields
};

// A real value as nec2c reads it back exactly: the shortest text that gives
// the same double ("0.0015", "1e-05").
std::string realText(double value);

// The card's line in the deck: "GW 1 11 0 0 0 0 0 0.5 0.001".
std::string cardLine(const PlainCard& card);

}  // namespace qz::nec
