// The deck reader of the designers' dialect: turns a deck as people write it
// (SY symbols and expressions in any field, comment and blank lines, lower-case
// names, decimal commas, xnec2c's Z0 card, GS with a range of tags) into the
// plain NEC-2 deck nec2c runs. Every card is checked on the way, so that a
// fault is named by its line and column before nec2c sees the deck.
//
//   text  --readDeckCards-->  cards  --fields evaluated, SY/Z0/GS read-->  plain cards  -->  plain text
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qz::nec {

struct PlainDeck {
  std::string text;                        // a card a line, ending with EN
  std::vector<std::string> warnings;       // "line 12, column 9: ...", in the deck's order
  std::optional<double> lineImpedanceOhm;  // of the deck's Z0 (or ZO) card
  std::vector<std::string> symbols;        // the names SY cards define, as first written, in their order
};

// A value given to a deck's SY name from outside, in place of the one its first
// SY card gives it (a variable swept); every expression that uses it follows.
struct SymbolSetting {
  std::string name;
  double value = 0;
};

// The most a line impedance of a Z0 card may be, as for --z0.
inline constexpr double largestLineImpedanceOhm = 1e6;

// Throws DeckError (a ConversionError) naming the line and the reason when the
// deck cannot be read or would not be what it says.
// With a setting, a name the deck does not define is refused.
PlainDeck expandDeck(std::string_view deck, const std::optional<SymbolSetting>& setting = std::nullopt);

}  // namespace qz::nec
