#include "necdata/deck_card_reader.h"

#include <algorithm>

#include "necdata/deck_card_table.h"
#include "necdata/deck_error.h"

namespace qz::nec {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
// A carriage return inside a line counts as a blank.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr char endOfFileMark = '\x1A';  // what DOS editors put at the end

// Where a comment after a card begins: at ', or at a # that is no wire gauge
// (#12); the card's length if it has none.
std::size_t commentStart(std::string_view rest) {
  for (std::size_t i = 0; i < rest.size(); ++i) {
    if (rest[i] == '\'') return i;
    if (rest[i] == '#' && (i + 1 >= rest.size() || !isDigit(rest[i + 1]))) return i;
  }
  return rest.size();
}

std::string_view withoutTrailingBlanks(std::string_view text) {
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// A number with a decimal comma, alone between blanks: -3,18000E+00.
bool isDecimalCommaNumber(std::string_view token) {
  std::size_t pos = (!token.empty() && (token[0] == '+' || token[0] == '-')) ? 1 : 0;
  const auto digits = [&] {
    const std::size_t start = pos;
    while (pos < token.size() && isDigit(token[pos])) ++pos;
    return pos > start;
  };
  if (!digits() || pos >= token.size() || token[pos] != ',') return false;
  ++pos;
  if (!digits()) return false;
  if (pos < token.size() && (token[pos] == 'e' || token[pos] == 'E')) {
    ++pos;
    if (pos < token.size() && (token[pos] == '+' || token[pos] == '-')) ++pos;
    if (!digits()) return false;
  }
  return pos == token.size();
}

struct Token {
  std::size_t start;
  std::size_t end;
};

// The runs of the text between blanks and tabs outside parentheses.
std::vector<Token> blankSeparatedTokens(std::string_view text) {
  std::vector<Token> tokens;
  int depth = 0;
  std::size_t start = std::string_view::npos;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const bool end = i == text.size() || (depth == 0 && isBlank(text[i]));
    if (end) {
      if (start != std::string_view::npos) tokens.push_back({start, i});
      start = std::string_view::npos;
      continue;
    }
    if (start == std::string_view::npos) start = i;
    if (text[i] == '(') ++depth;
    if (text[i] == ')' && depth > 0) --depth;
  }
  return tokens;
}

// Makes the decimal commas of a card whose fields blanks separate decimal
// points; true when there were any. A number with a decimal comma stands in a
// real field: where an integer field would hold one ("GX 1,110"), the commas
// separate fields. Commas that separate fields and decimal commas on one card
// cannot be told apart: such a card is refused.
bool readDecimalCommas(std::string& text, const std::string& name, int integerFields, int line, int column) {
  std::vector<Token> decimal;
  std::optional<std::size_t> separator;
  const std::vector<Token> tokens = blankSeparatedTokens(text);
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    const Token& token = tokens[k];
    const std::string_view run = std::string_view(text).substr(token.start, token.end - token.start);
    if (isDecimalCommaNumber(run)) {
      if (static_cast<int>(k) < integerFields) return false;
      decimal.push_back(token);
      continue;
    }
    int depth = 0;
    for (std::size_t i = token.start; i < token.end && !separator; ++i) {
      if (text[i] == '(') ++depth;
      if (text[i] == ')' && depth > 0) --depth;
      if (text[i] == ',' && depth == 0) separator = i;
    }
  }
  if (decimal.empty()) return false;
  if (separator) {
    throw DeckError(line, column + static_cast<int>(decimal.front().start),
                    "a decimal comma on the " + name + " card, whose fields commas separate (as at column " +
                        std::to_string(column + static_cast<int>(*separator)) +
                        "); write the numbers with decimal points");
  }
  for (const Token& token : decimal) {
    for (std::size_t i = token.start; i < token.end; ++i) {
      if (text[i] == ',') text[i] = '.';
    }
  }
  return true;
}

// The fields of a card, split at blanks, tabs and commas outside parentheses;
// one comma may stand among the blanks between two fields (and after the name).
std::vector<DeckField> splitFields(std::string_view text, int line, int column) {
  std::vector<DeckField> fields;
  int depth = 0;
  bool fieldOpen = false;
  int commasSinceField = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (depth == 0 && (isBlank(c) || c == ',')) {
      fieldOpen = false;
      if (c == ',' && ++commasSinceField > 1) {
        throw DeckError(line, column + static_cast<int>(i), "an empty field between two commas; write 0 there");
      }
      continue;
    }
    if (!fieldOpen) {
      fields.push_back({"", column + static_cast<int>(i)});
      fieldOpen = true;
      commasSinceField = 0;
    }
    fields.back().text += c;
    if (c == '(') ++depth;
    if (c == ')' && depth > 0) --depth;
  }
  return fields;
}

void checkBytes(std::string_view text, int line) {
  if (text.size() > longestDeckLine) {
    throw DeckError(line, "the line is longer than " + std::to_string(longestDeckLine) + " characters");
  }
  const std::size_t nul = text.find('\0');
  if (nul != std::string_view::npos) {
    throw DeckError(line, static_cast<int>(nul) + 1, "a NUL byte, which no deck holds (a deck is text)");
  }
}

// The card of one line that holds one; nothing for a blank or comment line.
std::optional<DeckCard> cardOfLine(std::string_view text, int line, DeckCards& read) {
  std::size_t start = 0;
  while (start < text.size() && isBlank(text[start])) ++start;
  if (start == text.size()) return std::nullopt;
  const char first = text[start];
  if (first == '\'' || first == '#' || (first == endOfFileMark && start + 1 == text.size())) return std::nullopt;
  const int column = static_cast<int>(start) + 1;
  if (start + 1 >= text.size() || !isLetter(first) || !(isLetter(text[start + 1]) || isDigit(text[start + 1]))) {
    throw DeckError(line, column,
                    "\"" + std::string(withoutTrailingBlanks(text.substr(start, 20))) +
                        "\" is no card: a card begins with its two-letter name");
  }
  DeckCard card;
  card.line = line;
  card.name = {upper(first), upper(text[start + 1])};
  const std::string_view rest = text.substr(start + 2);
  card.textColumn = column + 2;
  if (card.name == "CM" || card.name == "CE") {
    card.text = std::string(rest);
    std::replace(card.text.begin(), card.text.end(), '\r', ' ');
    return card;
  }
  // Fields may follow the name without a blank ("GW1,5,..."), but no letter.
  if (!rest.empty() && (isLetter(rest[0]) || rest[0] == '_')) {
    throw DeckError(
        line, column + 2,
        "\"" + std::string(text.substr(start, 3)) + "\" is no card name: a blank must follow the name " + card.name);
  }
  std::string fields(withoutTrailingBlanks(rest.substr(0, commentStart(rest))));
  if (card.name == "SY") {
    card.text = std::move(fields);
    return card;
  }
  const CardFormat* format = findCardFormat(card.name);
  const int integerFields = format != nullptr ? format->integerFields : 0;
  if (readDecimalCommas(fields, card.name, integerFields, line, card.textColumn) && !read.decimalCommaLine) {
    read.decimalCommaLine = line;
  }
  card.fields = splitFields(fields, line, card.textColumn);
  return card;
}

}  // namespace

DeckCards readDeckCards(std::string_view deck) {
  DeckCards read;
  if (deck.substr(0, byteOrderMark.size()) == byteOrderMark) deck.remove_prefix(byteOrderMark.size());
  int line = 0;
  std::size_t start = 0;
  while (start < deck.size()) {
    ++line;
    std::size_t end = deck.find('\n', start);
    if (end == std::string_view::npos) end = deck.size();
    std::string_view text = deck.substr(start, end - start);
    start = end + 1;
    while (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    checkBytes(text, line);
    std::optional<DeckCard> card = cardOfLine(text, line, read);
    if (!card) continue;
    const bool endCard = card->name == "EN";
    read.cards.push_back(std::move(*card));
    if (endCard) break;
  }
  return read;
}

}  // namespace qz::nec
