// A GS card with a range of tags (I1 the first tag, I2 the last, F1 the factor)
// scales only the wires of those tags, as the designers' tools read it; nec2c
// would scale the whole structure. So the reader scales those wires' own cards
// (their coordinates and radii) and leaves the GS card out. Where the wires of
// the range may be copies or moved (a GM, GR, GX or GF card came first) or
// patches are about, the cards do not tell their wires apart: such a range is
// refused, never applied to some other structure.
#pragma once

#include <vector>

#include "necdata/plain_card.h"

namespace qz::nec {

struct TagRange {
  long firstTag = 0;
  long lastTag = 0;
  double factor = 1;
  int line = 0;  // of the GS card
};

// A GS card is a range when I1 >= 1 and I2 >= I1, else NEC-2's own.
bool isTagRange(long firstField, long secondField);

// Scales the wire cards of the structure so far (its cards in order) whose tags
// lie in the range; false when none has such a tag. Throws DeckError when the
// range cannot be applied exactly.
bool scaleTagRange(std::vector<PlainCard>& structure, const TagRange& range);

}  // namespace qz::nec
