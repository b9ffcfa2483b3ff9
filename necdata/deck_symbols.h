// The names an expression of a deck may use: the SY cards' symbols, in the order
// the cards define them, and the constants every deck has (PI, units, wire
// gauges). Names are read without regard to letter case; a symbol may hide a
// constant of its name.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qz::nec {

// The most and least wire gauges a deck may name ("#12", AWG_12).
inline constexpr int largestWireGauge = 40;

// The radius in metres of a wire of the American Wire Gauge n: half of its
// diameter, 0.127 mm x 92^((36 - n) / 39).
double wireGaugeRadius(int gauge);

// The value of a constant of every deck, if name is one.
std::optional<double> deckConstant(std::string_view name);

class DeckSymbols {
 public:
  // The symbol's value, else the constant's; nothing for an unknown name.
  std::optional<double> find(std::string_view name) const;

  // Gives name its value from here on; true when it hides a constant. The
  // first definition of the name fixed by fixFirst takes the fixed value.
  bool define(std::string_view name, double value);

  bool defines(std::string_view name) const;

  // A variable swept: its first definition gives it value, whatever the deck says.
  void fixFirst(std::string_view name, double value);
  // Whether name is the fixed one and its fixed value has been given.
  bool fixedAlready(std::string_view name) const;

  // The names defined, as first written, in the order of their first definition.
  const std::vector<std::string>& names() const { return names_; }

 private:
  std::unordered_map<std::string, double> values_;
  std::vector<std::string> names_;
  std::optional<std::string> fixedName_;  // upper case
  double fixedValue_ = 0;
  bool fixedGiven_ = false;
};

}  // namespace qz::nec
