// An SY card: one or more assignments "name=expression", separated by commas
// and read from the left, each giving its name a value from that card on. A
// name is a letter followed by letters, digits and underscores, in any case.
#pragma once

#include <string>
#include <vector>

#include "necdata/deck_card_reader.h"
#include "necdata/deck_symbols.h"

namespace qz::nec {

struct SymbolWarning {
  int column = 0;
  std::string text;
};

// Defines the card's names in symbols; the warnings say where a name hides a
// constant. Throws DeckError for an assignment that cannot be read.
std::vector<SymbolWarning> readSymbolCard(const DeckCard& card, DeckSymbols& symbols);

}  // namespace qz::nec
