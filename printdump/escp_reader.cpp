// The ESC/P reader: walks the stream command by command, moving the print head
// and striking the pins on a bounded page. Every move is checked against the
// page before it is made, so no position can grow without bound.
#include "printdump/escp_reader.h"

#include <string>
#include <utility>

namespace qz {
namespace {

constexpr std::uint8_t esc = 27;
constexpr int dotsPerSpace = 12;       // 10 characters per inch at 120 dots per inch
constexpr int defaultSpacing216 = 36;  // 1/6 inch

std::string describe(std::size_t offset, std::uint8_t byte) {
  return "byte " + std::to_string(byte) + " at offset " + std::to_string(offset);
}

const std::string lineLimit = ", past the " + std::to_string(PrintedPage::maxColumns) + " dots (" +
                              std::to_string(PrintedPage::maxLineInches) + " inches) a line may hold";
const std::string feedLimit =
    " feeds the paper past the " + std::to_string(PrintedPage::maxFeedInches) + " inches a print may take";

class StreamCursor {
 public:
  // Keeps a reference, not a copy, so the stream must outlive the cursor.
  explicit StreamCursor(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
  bool done() const { return next_ >= bytes_.size(); }
  std::size_t offset() const { return next_; }
  // The inside text names the command being read, so a stream that breaks off is reported by where
  // it broke.
  std::uint8_t take(const char* inside) {
    if (done()) throw EscpError(std::string("the stream ends inside ") + inside);
    return bytes_[next_++];
  }

 private:
  const std::vector<std::uint8_t>& bytes_;
  std::size_t next_ = 0;
};

// The print head over the paper. The column stays within 0..maxColumns and the
// row within 0..maxFeed216, so no sum below can overflow.
class PrintHead {
 public:
  explicit PrintHead(const std::vector<std::uint8_t>& stream) : in_(stream) {}

  PrintedPage run() {
    while (!in_.done()) step();
    // Moves the page out, so a PrintHead is good for one run.
    return std::move(page_);
  }

 private:
  void step() {
    // Taken before the byte is, so messages give the offset of the command's first byte; for an
    // ESC command the next byte is at + 1.
    const std::size_t at = in_.offset();
    const std::uint8_t byte = in_.take("a command");
    if (byte == ' ') {
      if (column_ + dotsPerSpace > PrintedPage::maxColumns) {
        throw EscpError("line too wide: the space at offset " + std::to_string(at) + " moves the head" + lineLimit);
      }
      column_ += dotsPerSpace;
    } else if (byte == '\r') {
      // CR changes only the column and LF only the row; a stream needs both to start a new line at
      // the left margin.
      column_ = 0;
    } else if (byte == '\n') {
      if (row216_ + spacing216_ > PrintedPage::maxFeed216) {
        throw EscpError("paper too long: the line feed at offset " + std::to_string(at) + feedLimit);
      }
      row216_ += spacing216_;
    } else if (byte == esc) {
      escape(at);
    } else {
      throw EscpError("unexpected " + describe(at, byte));
    }
  }

  void escape(std::size_t at) {
    const std::uint8_t command = in_.take("an ESC command");
    if (command == '3') {
      // The byte is the line feed in 1/216 inch, 0 to 255, and holds until the next ESC 3 or ESC
      // 2. With 0 a line feed stays on the same row, so the next line prints over it.
      spacing216_ = in_.take("ESC 3");
    } else if (command == '2') {
      spacing216_ = defaultSpacing216;
    } else if (command == '!') {
      // The mode byte has no effect on the dots but must be consumed, or it would be read as the
      // next command.
      in_.take("ESC !");
    } else if (command == 'L') {
      bitImage(at);
    } else {
      throw EscpError("unknown command ESC " + describe(at + 1, command));
    }
  }

  void bitImage(std::size_t at) {
    const int low = in_.take("ESC L");
    const int high = in_.take("ESC L");
    // The count comes low byte first: 104 and 1 give 104 + 256 = 360 columns.
    const int count = low + 256 * high;
    // Checks the whole image before its first dot. A sum equal to maxColumns is allowed, since the
    // last dot then falls in column maxColumns - 1.
    if (column_ + count > PrintedPage::maxColumns) {
      throw EscpError("line too wide: ESC L at offset " + std::to_string(at) + " prints " + std::to_string(count) +
                      " columns from column " + std::to_string(column_) + lineLimit);
    }
    for (int i = 0; i < count; ++i) {
      const std::uint8_t pins = in_.take("bit-image data");
      for (int pin = 0; pin < PrintedPage::graphicsPins; ++pin) {
        // The high bit is the top pin: 0x80 strikes row216_ itself, 0x01 strikes 7 * 3 = 21 units
        // lower.
        if (pins & (0x80 >> pin)) page_.strike(column_, row216_ + pin * PrintedPage::pinPitch216);
      }
      // The head moves on even when no pin fired, so zero bytes leave white columns.
      ++column_;
    }
  }

  StreamCursor in_;
  PrintedPage page_;
  int column_ = 0;
  int row216_ = 0;
  int spacing216_ = defaultSpacing216;
};

}  // namespace

PrintedPage readEscpPage(const std::vector<std::uint8_t>& stream) { return PrintHead(stream).run(); }

std::vector<PrinterDot> readEscpDots(const std::vector<std::uint8_t>& stream) { return readEscpPage(stream).dots(); }

RenderedFrame renderDots(const std::vector<PrinterDot>& dots) {
  PrintedPage page;
  for (const PrinterDot& dot : dots) {
    // Checked here so that the caller gets an EscpError; strike would throw std::out_of_range
    // instead.
    if (!PrintedPage::holds(dot.column, dot.row216)) {
      throw EscpError("dot off the page: column " + std::to_string(dot.column) + ", row " + std::to_string(dot.row216) +
                      " (a page is " + std::to_string(PrintedPage::maxColumns) + " dots across and " +
                      std::to_string(PrintedPage::maxFeedInches) + " inches of paper down)");
    }
    page.strike(dot.column, dot.row216);
  }
  return renderPage(page);
}

}  // namespace qz
