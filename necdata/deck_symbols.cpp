#include "necdata/deck_symbols.h"

#include <array>
#include <cctype>
#include <cmath>
#include <utility>

namespace qz::nec {
namespace {

std::string upperCase(std::string_view name) {
  std::string upper(name);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

constexpr double pi = 3.14159265358979323846;

// The named constants: units of length, capacitance and inductance in SI units;
// the wire gauges AWG_0 .. AWG_20 are read apart.
constexpr std::array<std::pair<std::string_view, double>, 10> namedConstants{{
    {"PI", pi},
    {"MM", 1e-3},
    {"CM", 1e-2},
    {"IN", 0.0254},
    {"FT", 0.3048},
    {"PF", 1e-12},
    {"NF", 1e-9},
    {"UF", 1e-6},
    {"NH", 1e-9},
    {"UH", 1e-6},
}};

constexpr int largestNamedGauge = 20;

// AWG_n for n from 0 to 20, written without leading zeros.
std::optional<int> namedGauge(std::string_view upper) {
  constexpr std::string_view prefix = "AWG_";
  if (upper.size() <= prefix.size() || upper.substr(0, prefix.size()) != prefix) return std::nullopt;
  const std::string_view digits = upper.substr(prefix.size());
  if (digits.size() > 2 || (digits.size() == 2 && digits[0] == '0')) return std::nullopt;
  int gauge = 0;
  for (char c : digits) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    gauge = gauge * 10 + (c - '0');
  }
  if (gauge > largestNamedGauge) return std::nullopt;
  return gauge;
}

}  // namespace

double wireGaugeRadius(int gauge) {
  constexpr double smallestDiameterM = 0.127e-3;  // of gauge 36
  return smallestDiameterM * std::pow(92.0, (36.0 - gauge) / 39.0) / 2;
}

std::optional<double> deckConstant(std::string_view name) {
  const std::string upper = upperCase(name);
  if (const std::optional<int> gauge = namedGauge(upper)) return wireGaugeRadius(*gauge);
  for (const auto& [constant, value] : namedConstants) {
    if (constant == upper) return value;
  }
  return std::nullopt;
}

std::optional<double> DeckSymbols::find(std::string_view name) const {
  const auto found = values_.find(upperCase(name));
  if (found != values_.end()) return found->second;
  return deckConstant(name);
}

bool DeckSymbols::define(std::string_view name, double value) {
  std::string upper = upperCase(name);
  const bool first = !values_.contains(upper);
  const bool hidesConstant = first && deckConstant(upper).has_value();
  if (first) names_.emplace_back(name);
  if (first && upper == fixedName_) {
    value = fixedValue_;
    fixedGiven_ = true;
  }
  values_.insert_or_assign(std::move(upper), value);
  return hidesConstant;
}

void DeckSymbols::fixFirst(std::string_view name, double value) {
  fixedName_ = upperCase(name);
  fixedValue_ = value;
  fixedGiven_ = false;
}

bool DeckSymbols::fixedAlready(std::string_view name) const { return fixedGiven_ && upperCase(name) == fixedName_; }

bool DeckSymbols::defines(std::string_view name) const { return values_.contains(upperCase(name)); }

}  // namespace qz::nec
