// The wires of a structure by tag, as far as its cards tell: each GW, GA and GH
// card adds its segments to its tag; a card that copies or moves wires or reads
// a structure (GM, GR, GX, GF) or a patch leaves the numbering unknown. The
// commands that name a segment by its tag and number (EX, LD, NT, TL) are
// checked against them, so that a source on a tag no wire has is named by its
// line rather than found by nec2c.
#pragma once

#include <unordered_map>

#include "necdata/plain_card.h"

namespace qz::nec {

class WireTags {
 public:
  // Takes a geometry card of the structure, in order.
  void add(const PlainCard& card);

  // Throws DeckError when a command card names a segment the wires do not have.
  void check(const PlainCard& card) const;

 private:
  void checkSegment(const PlainCard& card, long tag, long segment, bool zeroMeansAll) const;

  std::unordered_map<long, long> segmentsOfTag_;
  long segments_ = 0;
  bool known_ = true;
};

}  // namespace qz::nec
