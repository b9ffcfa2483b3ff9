#include "necdata/deck_tag_scaling.h"

#include <cmath>
#include <string_view>

#include "necdata/deck_error.h"

namespace qz::nec {
namespace {

// The fields of a wire card that are lengths, which the scale multiplies.
std::vector<std::size_t> lengthFields(std::string_view name) {
  if (name == "GW" || name == "GH") return {2, 3, 4, 5, 6, 7, 8};
  if (name == "GA") return {2, 5};  // the arc's radius and the wire's; not the angles
  if (name == "GC") return {3, 4};  // the first and last radii; not their ratio
  return {};
}

bool makesCopiesOrPatches(std::string_view name) {
  return name == "GM" || name == "GR" || name == "GX" || name == "GF" || name == "SP" || name == "SM" || name == "SC";
}

void scale(PlainCard& card, double factor) {
  for (std::size_t field : lengthFields(card.name)) {
    if (field >= card.values.size()) continue;
    card.values[field] *= factor;
    card.texts[field] = realText(card.values[field]);
  }
}

long tagOf(const PlainCard& card) { return card.values.empty() ? 0 : std::lround(card.values.front()); }

}  // namespace

bool isTagRange(long firstField, long secondField) { return firstField >= 1 && secondField >= firstField; }

bool scaleTagRange(std::vector<PlainCard>& structure, const TagRange& range) {
  for (const PlainCard& card : structure) {
    if (!makesCopiesOrPatches(card.name)) continue;
    throw DeckError(range.line, "GS scales tags " + std::to_string(range.firstTag) + " to " +
                                    std::to_string(range.lastTag) + " apart from the rest, which QZVIEW does only " +
                                    "for wires written before any GM, GR, GX, GF or patch card, and the " + card.name +
                                    " card of line " + std::to_string(card.line) +
                                    " comes first; write those wires' cards with their scaled dimensions");
  }
  bool scaled = false;
  bool taperedWireInRange = false;  // the GW card a GC card continues
  for (PlainCard& card : structure) {
    if (card.name == "GC") {
      if (taperedWireInRange) scale(card, range.factor);
      continue;
    }
    if (lengthFields(card.name).empty()) continue;
    const long tag = tagOf(card);
    const bool inRange = tag >= range.firstTag && tag <= range.lastTag;
    taperedWireInRange = inRange && card.name == "GW";
    if (!inRange) continue;
    scale(card, range.factor);
    scaled = true;
  }
  return scaled;
}

}  // namespace qz::nec
