#include "platform/host/text_line_reader.h"

namespace qz {

bool TextLineReader::atEnd() {
  if (ended_) return true;
  const int c = in_.peek();
  if (c == std::char_traits<char>::eof() || c == endOfFileMark) ended_ = true;
  return ended_;
}

std::optional<std::string> TextLineReader::readLine() {
  if (atEnd()) return std::nullopt;
  std::string line;
  for (;;) {
    const int c = in_.get();
    if (c == std::char_traits<char>::eof() || c == endOfFileMark) {
      ended_ = true;
      return line;
    }
    if (c == '\n') return line;
    if (c == '\r') {
      if (in_.peek() == '\n') in_.get();
      return line;
    }
    if (line.size() < maxLineLength) line += static_cast<char>(c);
  }
}

}  // namespace qz
