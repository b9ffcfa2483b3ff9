/*
 * Gathers a line in partial_ across calls to feed, so finish belongs after the last chunk.
 */
#include "necdata/line_splitter.h"

namespace qz::nec {

void LineSplitter::feed(std::string_view chunk, const LineHandler& onLine) {
  while (!chunk.empty()) {
    const std::size_t end = chunk.find('\n');
    const std::string_view part = chunk.substr(0, end);
    // Checked before appending, so partial_ stays within the bound; a carriage return counts, so
    // with a bound of 4 "abcd\r" throws.
    if (partial_.size() + part.size() > longestLine_) {
      throw LineTooLong("a line longer than " + std::to_string(longestLine_) + " characters");
    }
    partial_ += part;
    if (end == std::string_view::npos) return;
    if (!partial_.empty() && partial_.back() == '\r') partial_.pop_back();
    onLine(partial_);
    partial_.clear();
    chunk.remove_prefix(end + 1);
  }
}

void LineSplitter::finish(const LineHandler& onLine) {
  // After a final line feed nothing is left, so no extra empty line follows.
  if (partial_.empty()) return;
  if (partial_.back() == '\r') partial_.pop_back();
  onLine(partial_);
  partial_.clear();
}

}  // namespace qz::nec
