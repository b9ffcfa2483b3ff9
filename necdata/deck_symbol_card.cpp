#include "necdata/deck_symbol_card.h"

#include <string_view>

#include "necdata/deck_error.h"
#include "necdata/deck_expression.h"

namespace qz::nec {
namespace {

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isNameCharacter(char c) { return isLetter(c) || (c >= '0' && c <= '9') || c == '_'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

struct Assignment {
  std::string_view text;
  std::size_t start;  // in the card's text
};

// The assignments between the commas outside parentheses.
std::vector<Assignment> assignments(std::string_view text) {
  std::vector<Assignment> parts;
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] == '(') ++depth;
    if (i < text.size() && text[i] == ')' && depth > 0) --depth;
    if (i == text.size() || (text[i] == ',' && depth == 0)) {
      parts.push_back({text.substr(start, i - start), start});
      start = i + 1;
    }
  }
  return parts;
}

}  // namespace

std::vector<SymbolWarning> readSymbolCard(const DeckCard& card, DeckSymbols& symbols) {
  std::vector<SymbolWarning> warnings;
  const std::vector<Assignment> parts = assignments(card.text);
  for (std::size_t k = 0; k < parts.size(); ++k) {
    const std::string_view text = parts[k].text;
    std::size_t pos = 0;
    while (pos < text.size() && isBlank(text[pos])) ++pos;
    const auto columnAt = [&](std::size_t at) { return card.textColumn + static_cast<int>(parts[k].start + at); };
    if (pos == text.size()) {
      if (k + 1 == parts.size() && k > 0) break;  // a comma at the end
      throw DeckError(card.line, columnAt(pos), "an assignment name=expression is missing");
    }
    const std::size_t nameStart = pos;
    if (!isLetter(text[pos])) {
      throw DeckError(card.line, columnAt(pos), "a name begins with a letter, not '" + std::string(1, text[pos]) + "'");
    }
    while (pos < text.size() && isNameCharacter(text[pos])) ++pos;
    const std::string_view name = text.substr(nameStart, pos - nameStart);
    while (pos < text.size() && isBlank(text[pos])) ++pos;
    if (pos == text.size() || text[pos] != '=') {
      throw DeckError(card.line, columnAt(pos), "'=' expected after the name " + std::string(name));
    }
    ++pos;
    const ExpressionRules rules{.wireGauge = false, .definedName = name};
    const double value = evaluateExpression(text.substr(pos), symbols, {card.line, columnAt(pos)}, rules);
    if (symbols.fixedAlready(name)) {
      warnings.push_back(
          {columnAt(nameStart),
           "the name " + std::string(name) + " is set again here; the value swept replaces only its first setting"});
    }
    if (symbols.define(name, value)) {
      warnings.push_back({columnAt(nameStart), "the name " + std::string(name) + " hides the constant of that name"});
    }
  }
  return warnings;
}

}  // namespace qz::nec
