// Splits bytes that arrive in chunks (reads of a file that may be anything) into
// lines, holding at most one unfinished line of a bounded length, so that a
// stream without line ends never makes memory grow.
#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qz::nec {

class LineTooLong : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class LineSplitter {
 public:
  using LineHandler = std::function<void(const std::string&)>;

  explicit LineSplitter(std::size_t longestLine) : longestLine_(longestLine) {}

  // Hands each line that the chunk completes to onLine, without its line feed and
  // a carriage return before it; throws LineTooLong for a line over the bound.
  void feed(std::string_view chunk, const LineHandler& onLine);

  // Hands on the last line when the bytes did not end with a line feed.
  void finish(const LineHandler& onLine);

 private:
  std::size_t longestLine_;
  std::string partial_;
};

}  // namespace qz::nec
