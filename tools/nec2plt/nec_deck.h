// A NEC-2 card deck as nec2plt hands it to nec2c: the user's cards without their
// own pattern requests (RP), executions (XQ) and end (EN), followed by the RP
// cards the plot file needs and EN.
#pragma once

#include <string>

#include "tools/nec2plt/pattern_cuts.h"

namespace qz::nec {

// The first comment (CM or CE card) of a deck, for the title.
std::string deckComment(const std::string& deck);

std::string deckWithPatternCards(const std::string& deck, const CutRequest& request);

}  // namespace qz::nec
