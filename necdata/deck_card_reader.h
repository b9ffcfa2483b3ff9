// The lines of a deck read as cards, before any value is worked out: blank and
// comment lines (' or #) left out, the two-letter name in upper case, a comment
// after a card (from ' on, or from a # that begins no wire gauge) cut off, and
// the fields split at blanks, tabs and commas outside parentheses. A card whose
// fields are separated by blanks only may write its numbers with decimal commas
// (-3,18000E+00), as a deck saved in a European locale does; they are read as
// decimal points. Reading ends with the first EN card: what follows is never
// read, as nec2c never reads it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qz::nec {

// The longest line of a deck that is read.
inline constexpr std::size_t longestDeckLine = 1000;

struct DeckField {
  std::string text;  // as written, a decimal comma made a point
  int column = 0;    // of its first character, counted from 1
};

struct DeckCard {
  int line = 0;
  std::string name;  // two characters, upper case
  // CM and CE: the comment, all that follows the name; SY: its assignments,
  // without a comment after them.
  std::string text;
  int textColumn = 0;
  std::vector<DeckField> fields;  // every other card's
};

struct DeckCards {
  std::vector<DeckCard> cards;          // up to and with the first EN card
  std::optional<int> decimalCommaLine;  // the first line whose decimal commas were read as points
};

// Throws DeckError naming the line (and column) of a line over longestDeckLine,
// a NUL byte, a line that begins no card, an empty field between two commas, or
// a card that separates its fields by commas and writes decimal commas too.
DeckCards readDeckCards(std::string_view deck);

}  // namespace qz::nec
