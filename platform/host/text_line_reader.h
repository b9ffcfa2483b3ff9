// Reads a text file line by line as the plot and colour files are written: a line
// ends at a carriage return (a line feed after it is skipped) or at a lone line
// feed. A Ctrl-Z byte ends the file, as it did on the machines that wrote them.
#pragma once

#include <istream>
#include <optional>
#include <string>

namespace qz {

class TextLineReader {
 public:
  explicit TextLineReader(std::istream& in) : in_(in) {}

  // True when no character is left.
  bool atEnd();
  // The next line without its line end; nothing when the file has ended.
  std::optional<std::string> readLine();

 private:
  static constexpr std::size_t maxLineLength = 65536;  // longer lines are cut
  static constexpr int endOfFileMark = 0x1A;

  std::istream& in_;
  bool ended_ = false;
};

}  // namespace qz
