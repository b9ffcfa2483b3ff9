// The cards a deck may hold, one row a card: the NEC-2 cards nec2c reads, with
// how many integer and real fields each has and which of them are wire radii,
// and the cards of the designers' dialect that QZVIEW reads itself (SY, Z0, ZO).
#pragma once

#include <string_view>

namespace qz::nec {

enum class CardSection {
  Comment,   // CM, CE
  Geometry,  // the structure, ended by GE
  Command,   // after GE: what to compute
  Dialect,   // read by QZVIEW and left out of the deck nec2c gets
};

struct CardFormat {
  std::string_view name;
  CardSection section;
  int integerFields;
  int realFields;
  unsigned radiusFields = 0;    // bit i set: field i (from 0) is a wire radius, where "#12" may stand
  bool countsSegments = false;  // its second field is the number of segments of a wire
};

// The most segments one wire card may ask for (a bound of QZVIEW's own: nec2c's
// matrix grows with the square of the segments of the whole structure).
inline constexpr long mostSegmentsOfAWire = 10000;

// The row of the card with that (upper-case) name; nothing for an unknown card.
const CardFormat* findCardFormat(std::string_view name);

}  // namespace qz::nec
