// An error in a deck found before nec2c runs: the line (and the column, where
// one is known) it is on, and why, as the user reads it:
// "line 7, column 12: L_REF is not defined".
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "necdata/nec_output.h"

namespace qz::nec {

class DeckError : public ConversionError {
 public:
  DeckError(int line, const std::string& reason) : ConversionError(placeText(line, 0) + reason), line_(line) {}
  DeckError(int line, int column, const std::string& reason)
      : ConversionError(placeText(line, column) + reason), line_(line) {}

  int line() const { return line_; }

  // "line 7: " or, with a column, "line 7, column 12: ".
  static std::string placeText(int line, int column) {
    std::string text = "line " + std::to_string(line);
    if (column > 0) text += ", column " + std::to_string(column);
    return text + ": ";
  }

  // A number as a message gives it, to ten significant digits: "5.5", "2000000", "1e+10".
  static std::string numberText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
  }

  // The line a text that begins with placeText names; nothing for another text.
  static std::optional<int> lineOf(std::string_view text) {
    constexpr std::string_view start = "line ";
    if (text.substr(0, start.size()) != start) return std::nullopt;
    int line = 0;
    std::size_t pos = start.size();
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && line < 100000000; ++pos) {
      line = line * 10 + (text[pos] - '0');
    }
    if (pos == start.size() || pos == text.size() || (text[pos] != ':' && text[pos] != ',')) return std::nullopt;
    return line;
  }

 private:
  int line_;
};

}  // namespace qz::nec
