// Reads the numbers of a line of nec2c's output one after another, each after
// blanks or tabs (a leading plus sign allowed, as the stream reading of numbers
// allows it), with from_chars: the pattern rows that are most of an output are
// read this way.
#pragma once

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace qz::nec {

class NumberCursor {
 public:
  explicit NumberCursor(std::string_view line) : at_(line.data()), end_(line.data() + line.size()) {}

  std::optional<double> next() {
    skipBlanks();
    if (at_ != end_ && *at_ == '+') ++at_;
    double value = 0;
    const auto [stop, error] = std::from_chars(at_, end_, value);
    if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
    at_ = stop;
    return value;
  }

  // The word that comes next when it starts with a letter (nec2c's SENSE).
  std::string_view word() {
    skipBlanks();
    const char* start = at_;
    while (at_ != end_ && std::isalpha(static_cast<unsigned char>(*at_))) ++at_;
    return {start, static_cast<std::size_t>(at_ - start)};
  }

 private:
  void skipBlanks() {
    while (at_ != end_ && (*at_ == ' ' || *at_ == '\t')) ++at_;
  }
  const char* at_;
  const char* end_;
};

}  // namespace qz::nec
