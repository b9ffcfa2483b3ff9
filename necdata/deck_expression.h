// The expressions of a deck's fields and SY cards: numbers in NEC-2's forms,
// names, + - * / ^ with the usual precedence, parentheses, and functions with
// the names of the BASICs the dialect comes from. As in those BASICs, ^ binds
// tighter than a sign and groups from the left: -2^2 is -4 and 2^3^2 is 64.
// Angles are in degrees.
#pragma once

#include <string_view>

#include "necdata/deck_symbols.h"

namespace qz::nec {

// Nesting deeper than this (parentheses, function calls, signs) is an error, so
// that no expression can exhaust the stack.
inline constexpr int deepestExpressionNesting = 100;

// Where an expression's first character stands in the deck.
struct ExpressionPlace {
  int line = 0;
  int column = 0;
};

struct ExpressionRules {
  bool wireGauge = false;        // "#12" stands for the radius of AWG 12, as in a radius field
  std::string_view definedName;  // the SY name being defined, which has no value of its own yet
};

// The value of text, a finite number. Throws DeckError naming the line, the
// column and the name or character at fault.
double evaluateExpression(std::string_view text, const DeckSymbols& symbols, ExpressionPlace place,
                          const ExpressionRules& rules = {});

// A number as nec2c reads it in a real or an integer field: a sign, digits with
// at most one decimal point, an exponent; an integer has digits only.
bool isPlainNumber(std::string_view text);
bool isPlainInteger(std::string_view text);

}  // namespace qz::nec
