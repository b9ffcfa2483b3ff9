#include "necdata/deck_wire_tags.h"

#include <cmath>
#include <string>

#include "necdata/deck_error.h"

namespace qz::nec {
namespace {

long field(const PlainCard& card, std::size_t index) {
  return index < card.values.size() ? std::lround(card.values[index]) : 0;
}

}  // namespace

void WireTags::add(const PlainCard& card) {
  const std::string& name = card.name;
  if (name == "GW" || name == "GA" || name == "GH") {
    const long tag = field(card, 0), segments = field(card, 1);
    if (tag != 0) segmentsOfTag_[tag] += segments;
    segments_ += segments;
  } else if (name == "GM" || name == "GR" || name == "GX" || name == "GF" || name == "SP" || name == "SM") {
    known_ = false;
  }
}

void WireTags::check(const PlainCard& card) const {
  if (!known_) return;
  const std::string& name = card.name;
  if (name == "EX" && (field(card, 0) == 0 || field(card, 0) == 5)) {
    checkSegment(card, field(card, 1), field(card, 2), false);
  } else if (name == "NT" || name == "TL") {
    checkSegment(card, field(card, 0), field(card, 1), false);
    checkSegment(card, field(card, 2), field(card, 3), false);
  } else if (name == "LD" && field(card, 0) >= 0) {
    checkSegment(card, field(card, 1), field(card, 2), true);
    checkSegment(card, field(card, 1), field(card, 3), true);
  }
}

// A segment named by its tag and its number among that tag's segments; with
// tag 0 its number in the whole structure. For LD, 0 stands for all of them.
void WireTags::checkSegment(const PlainCard& card, long tag, long segment, bool zeroMeansAll) const {
  const std::string segmentText = std::to_string(segment);
  if (tag == 0) {
    if ((segment == 0 && zeroMeansAll) || (segment >= 1 && segment <= segments_)) return;
    throw DeckError(card.line, card.name + " names the segment " + segmentText + " of the structure, which has " +
                                   std::to_string(segments_) + " segments");
  }
  const auto found = segmentsOfTag_.find(tag);
  if (found == segmentsOfTag_.end()) {
    throw DeckError(card.line, card.name + " names the tag " + std::to_string(tag) + ", which no wire has");
  }
  if ((segment == 0 && zeroMeansAll) || (segment >= 1 && segment <= found->second)) return;
  throw DeckError(card.line, card.name + " names the segment " + segmentText + " of the tag " + std::to_string(tag) +
                                 ", whose wires have " + std::to_string(found->second) + " segments (counted from 1)");
}

}  // namespace qz::nec
