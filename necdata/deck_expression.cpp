#include "necdata/deck_expression.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "necdata/deck_error.h"

namespace qz::nec {
namespace {

constexpr double degree = 3.14159265358979323846 / 180;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isNameCharacter(char c) { return isLetter(c) || isDigit(c) || c == '_'; }

std::string upperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

std::string numberText(double value) { return DeckError::numberText(value); }

// Sine and cosine of an angle in degrees, exact at the multiples of 90, so
// that a wire meant to lie on an axis lies on it.
std::optional<int> quarterTurns(double angle) {
  const double quarters = std::fmod(angle, 360.0) / 90;
  if (quarters != std::floor(quarters)) return std::nullopt;
  return (static_cast<int>(quarters) % 4 + 4) % 4;
}

double sineDegrees(double angle) {
  constexpr std::array<double, 4> exact{0, 1, 0, -1};
  if (const std::optional<int> quarters = quarterTurns(angle)) return exact[static_cast<std::size_t>(*quarters)];
  return std::sin(std::fmod(angle, 360.0) * degree);
}

double cosineDegrees(double angle) {
  constexpr std::array<double, 4> exact{1, 0, -1, 0};
  if (const std::optional<int> quarters = quarterTurns(angle)) return exact[static_cast<std::size_t>(*quarters)];
  return std::cos(std::fmod(angle, 360.0) * degree);
}

// The offending character as a message names it: 'x', or the byte's number
// where it is no printable ASCII character.
std::string quoted(char c) {
  if (c > ' ' && c < 0x7f) return std::string("'") + c + "'";
  char text[24];
  std::snprintf(text, sizeof text, "the byte 0x%02X", static_cast<unsigned>(static_cast<unsigned char>(c)));
  return text;
}

// A function of the dialect: its name, how many arguments it takes, and its
// value, which may refuse its arguments with a reason.
struct DeckFunction {
  std::string_view name;
  std::size_t arguments;
  std::function<double(const std::vector<double>&, std::string& refusal)> value;
};

const std::vector<DeckFunction>& deckFunctions() {
  using Args = const std::vector<double>&;
  static const std::vector<DeckFunction> functions{
      {"SIN", 1, [](Args a, std::string&) { return sineDegrees(a[0]); }},
      {"COS", 1, [](Args a, std::string&) { return cosineDegrees(a[0]); }},
      {"TAN", 1, [](Args a, std::string&) { return sineDegrees(a[0]) / cosineDegrees(a[0]); }},
      {"ATN", 1, [](Args a, std::string&) { return std::atan(a[0]) / degree; }},
      {"SQR", 1,
       [](Args a, std::string& refusal) {
         if (a[0] < 0) refusal = "SQR of a negative number (" + numberText(a[0]) + ")";
         return std::sqrt(a[0]);
       }},
      {"EXP", 1, [](Args a, std::string&) { return std::exp(a[0]); }},
      {"LOG", 1,
       [](Args a, std::string& refusal) {
         if (a[0] <= 0) refusal = "LOG of a number that is not above 0 (" + numberText(a[0]) + ")";
         return std::log(a[0]);
       }},
      {"LOG10", 1,
       [](Args a, std::string& refusal) {
         if (a[0] <= 0) refusal = "LOG10 of a number that is not above 0 (" + numberText(a[0]) + ")";
         return std::log10(a[0]);
       }},
      {"ABS", 1, [](Args a, std::string&) { return std::fabs(a[0]); }},
      {"SGN", 1, [](Args a, std::string&) { return a[0] > 0   ? 1.0
                                                   : a[0] < 0 ? -1.0
                                                              : 0.0; }},
      {"INT", 1, [](Args a, std::string&) { return std::floor(a[0]); }},
      {"FIX", 1, [](Args a, std::string&) { return std::trunc(a[0]); }},
      {"MOD", 2,
       [](Args a, std::string& refusal) {
         if (a[1] == 0) refusal = "MOD by zero";
         return std::fmod(a[0], a[1]);
       }},
      {"MAX", 2, [](Args a, std::string&) { return std::max(a[0], a[1]); }},
      {"MIN", 2, [](Args a, std::string&) { return std::min(a[0], a[1]); }},
  };
  return functions;
}

const DeckFunction* findFunction(std::string_view upperName) {
  for (const DeckFunction& function : deckFunctions()) {
    if (function.name == upperName) return &function;
  }
  return nullptr;
}

// A recursive descent over the text, one function per level of precedence:
// sum, product, signs, power, primary.
class ExpressionParser {
 public:
  ExpressionParser(std::string_view text, const DeckSymbols& symbols, ExpressionPlace place,
                   const ExpressionRules& rules)
      : text_(text), symbols_(symbols), place_(place), rules_(rules) {}

  double whole() {
    skipBlanks();
    if (atEnd()) fail(pos_, "an expression is missing");
    const double value = sum();
    skipBlanks();
    if (!atEnd()) {
      if (peek() == ')') fail(pos_, "')' has no '(' before it");
      fail(pos_, quoted(peek()) + " is not expected here");
    }
    return value;
  }

 private:
  // One more level of nesting while it lives.
  class Nesting {
   public:
    Nesting(ExpressionParser& parser, std::size_t at) : parser_(parser) {
      if (++parser_.depth_ > deepestExpressionNesting) {
        parser_.fail(at,
                     "the expression is nested deeper than " + std::to_string(deepestExpressionNesting) + " levels");
      }
    }
    ~Nesting() { --parser_.depth_; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

   private:
    ExpressionParser& parser_;
  };

  [[noreturn]] void fail(std::size_t at, const std::string& reason) const {
    throw DeckError(place_.line, place_.column + static_cast<int>(at), reason);
  }

  bool atEnd() const { return pos_ >= text_.size(); }
  char peek() const { return atEnd() ? '\0' : text_[pos_]; }
  void skipBlanks() {
    while (!atEnd() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
  }

  double checked(double value, std::size_t at) const {
    if (!std::isfinite(value)) fail(at, "the value is not a finite number");
    return value;
  }

  double sum() {
    double value = product();
    for (;;) {
      skipBlanks();
      const char op = peek();
      if (op != '+' && op != '-') return value;
      const std::size_t at = pos_++;
      const double right = product();
      value = checked(op == '+' ? value + right : value - right, at);
    }
  }

  double product() {
    double value = withSigns(&ExpressionParser::power);
    for (;;) {
      skipBlanks();
      const char op = peek();
      if (op != '*' && op != '/') return value;
      const std::size_t at = pos_++;
      const double right = withSigns(&ExpressionParser::power);
      if (op == '/' && right == 0) fail(at, "division by zero");
      value = checked(op == '*' ? value * right : value / right, at);
    }
  }

  // Signs before an operand, each a level of nesting. A sign before a power
  // applies to all of it (-2^2 is -(2^2)); an exponent may carry one (10^-3).
  double withSigns(double (ExpressionParser::*operand)()) {
    skipBlanks();
    const char sign = peek();
    if (sign != '-' && sign != '+') return (this->*operand)();
    const Nesting nesting(*this, pos_);
    ++pos_;
    const double value = withSigns(operand);
    return sign == '-' ? -value : value;
  }

  double power() {
    double value = primary();
    for (;;) {
      skipBlanks();
      if (peek() != '^') return value;
      const std::size_t at = pos_++;
      const double exponent = withSigns(&ExpressionParser::primary);
      const double result = std::pow(value, exponent);
      if (std::isnan(result)) {
        fail(at, "a negative number to a fractional power (" + numberText(value) + "^" + numberText(exponent) + ")");
      }
      value = checked(result, at);
    }
  }

  double primary() {
    skipBlanks();
    if (atEnd()) fail(pos_, "the expression ends where a number or name is needed");
    const char c = peek();
    if (isDigit(c) || c == '.') return number();
    if (isLetter(c)) return nameOrCall();
    if (c == '#') return wireGauge();
    if (c == '(') {
      const Nesting nesting(*this, pos_);
      ++pos_;
      const double value = sum();
      expect(')');
      return value;
    }
    fail(pos_, quoted(c) + " is not expected here");
  }

  void expect(char wanted) {
    skipBlanks();
    if (peek() != wanted) fail(pos_, quoted(wanted) + " expected");
    ++pos_;
  }

  double number() {
    const std::size_t start = pos_;
    while (isDigit(peek())) ++pos_;
    if (peek() == '.') ++pos_;
    while (isDigit(peek())) ++pos_;
    if (pos_ == start + 1 && text_[start] == '.') fail(start, "'.' is not a number");
    if (peek() == 'e' || peek() == 'E') {
      std::size_t end = pos_ + 1;
      if (end < text_.size() && (text_[end] == '+' || text_[end] == '-')) ++end;
      if (end < text_.size() && isDigit(text_[end])) {
        pos_ = end;
        while (isDigit(peek())) ++pos_;
      }
    }
    const std::string_view digits = text_.substr(start, pos_ - start);
    if (isNameCharacter(peek())) {
      fail(pos_, quoted(peek()) + " cannot follow the number " + std::string(digits) + " (an operator is missing)");
    }
    if (peek() == '.') fail(pos_, "'.' is not expected here");
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value)) {
      fail(start, "the number " + std::string(digits) + " is out of range");
    }
    return value;
  }

  double nameOrCall() {
    const std::size_t start = pos_;
    while (isNameCharacter(peek())) ++pos_;
    const std::string_view name = text_.substr(start, pos_ - start);
    skipBlanks();
    if (peek() == '(') return call(name, start);
    if (const std::optional<double> value = symbols_.find(name)) return *value;
    const std::string upper = upperCase(name);
    if (findFunction(upper) != nullptr) fail(start, upper + " needs its argument in parentheses");
    if (!rules_.definedName.empty() && upper == upperCase(rules_.definedName)) {
      fail(start, std::string(name) + " refers to itself before it has a value");
    }
    fail(start, std::string(name) + " is not defined");
  }

  double call(std::string_view name, std::size_t start) {
    const std::string upper = upperCase(name);
    const DeckFunction* function = findFunction(upper);
    if (function == nullptr) fail(start, std::string(name) + " is not a function");
    const Nesting nesting(*this, pos_);
    ++pos_;  // the '('
    std::vector<double> arguments{sum()};
    for (skipBlanks(); peek() == ','; skipBlanks()) {
      ++pos_;
      arguments.push_back(sum());
    }
    expect(')');
    if (arguments.size() != function->arguments) {
      fail(start, upper + " takes " + std::to_string(function->arguments) + " argument" +
                      (function->arguments == 1 ? "" : "s") + ", not " + std::to_string(arguments.size()));
    }
    std::string refusal;
    const double value = function->value(arguments, refusal);
    if (!refusal.empty()) fail(start, refusal);
    return checked(value, start);
  }

  // "#12": the radius of a wire of gauge 12.
  double wireGauge() {
    const std::size_t start = pos_++;
    int gauge = 0;
    const std::size_t digitsStart = pos_;
    while (isDigit(peek()) && pos_ - digitsStart < 3) gauge = gauge * 10 + (text_[pos_++] - '0');
    if (pos_ == digitsStart) fail(start, "'#' is not expected here");
    const std::string written(text_.substr(start, pos_ - start));
    if (isNameCharacter(peek()) || peek() == '.') fail(pos_, quoted(peek()) + " cannot follow " + written);
    if (!rules_.wireGauge) fail(start, written + " is a wire gauge, which only a radius field takes");
    if (gauge > largestWireGauge) {
      fail(start,
           "there is no wire gauge " + written + " (gauges go from 0 to " + std::to_string(largestWireGauge) + ")");
    }
    return wireGaugeRadius(gauge);
  }

  std::string_view text_;
  const DeckSymbols& symbols_;
  ExpressionPlace place_;
  const ExpressionRules& rules_;
  std::size_t pos_ = 0;
  int depth_ = 0;
};

bool digitsFrom(std::string_view text, std::size_t& pos) {
  const std::size_t start = pos;
  while (pos < text.size() && isDigit(text[pos])) ++pos;
  return pos > start;
}

}  // namespace

double evaluateExpression(std::string_view text, const DeckSymbols& symbols, ExpressionPlace place,
                          const ExpressionRules& rules) {
  return ExpressionParser(text, symbols, place, rules).whole();
}

bool isPlainInteger(std::string_view text) {
  std::size_t pos = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
  return digitsFrom(text, pos) && pos == text.size();
}

bool isPlainNumber(std::string_view text) {
  std::size_t pos = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
  bool digits = digitsFrom(text, pos);
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    digits = digitsFrom(text, pos) || digits;
  }
  if (!digits) return false;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    ++pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    if (!digitsFrom(text, pos)) return false;
  }
  return pos == text.size();
}

}  // namespace qz::nec
