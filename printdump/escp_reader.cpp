#include "printdump/escp_reader.h"

#include <algorithm>
#include <string>

namespace qz {
namespace {

constexpr std::uint8_t esc = 27;
constexpr int dotsPerSpace = 12;     // 10 characters per inch at 120 dots per inch
constexpr int pinPitch216 = 3;       // the pins are 1/72 inch apart
constexpr int defaultSpacing216 = 36;  // 1/6 inch

std::string describe(std::size_t offset, std::uint8_t byte) {
  return "byte " + std::to_string(byte) + " at offset " + std::to_string(offset);
}

class StreamCursor {
 public:
  explicit StreamCursor(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
  bool done() const { return next_ >= bytes_.size(); }
  std::size_t offset() const { return next_; }
  std::uint8_t take(const char* inside) {
    if (done()) throw EscpError(std::string("the stream ends inside ") + inside);
    return bytes_[next_++];
  }

 private:
  const std::vector<std::uint8_t>& bytes_;
  std::size_t next_ = 0;
};

}  // namespace

std::vector<PrinterDot> readEscpDots(const std::vector<std::uint8_t>& stream) {
  std::vector<PrinterDot> dots;
  StreamCursor in(stream);
  int column = 0;
  int row216 = 0;
  int spacing216 = defaultSpacing216;
  while (!in.done()) {
    const std::size_t at = in.offset();
    const std::uint8_t byte = in.take("a command");
    if (byte == ' ') {
      column += dotsPerSpace;
    } else if (byte == '\r') {
      column = 0;
    } else if (byte == '\n') {
      row216 += spacing216;
    } else if (byte == esc) {
      const std::uint8_t command = in.take("an ESC command");
      if (command == '3') {
        spacing216 = in.take("ESC 3");
      } else if (command == '2') {
        spacing216 = defaultSpacing216;
      } else if (command == '!') {
        in.take("ESC !");
      } else if (command == 'L') {
        const int low = in.take("ESC L");
        const int high = in.take("ESC L");
        const int count = low + 256 * high;
        for (int i = 0; i < count; ++i) {
          const std::uint8_t pins = in.take("bit-image data");
          for (int pin = 0; pin < 8; ++pin) {
            if (pins & (0x80 >> pin)) dots.push_back({column, row216 + pin * pinPitch216});
          }
          ++column;
        }
      } else {
        throw EscpError("unknown command ESC " + describe(at + 1, command));
      }
    } else {
      throw EscpError("unexpected " + describe(at, byte));
    }
  }
  std::sort(dots.begin(), dots.end());
  return dots;
}

RenderedFrame renderDots(const std::vector<PrinterDot>& dots) {
  // Rows of 1/216 inch become rows of 1/120 inch: a 3/216 inch dot covers
  // floor(r * 120 / 216) up to floor((r + 3) * 120 / 216) - 1.
  int maxColumn = 0;
  int maxRow = 0;
  for (const PrinterDot& dot : dots) {
    maxColumn = std::max(maxColumn, dot.column);
    maxRow = std::max(maxRow, dot.row216);
  }
  RenderedFrame frame;
  frame.width = maxColumn + 1;
  frame.height = (maxRow + pinPitch216) * 120 / 216 + 1;
  frame.pixels.assign(static_cast<std::size_t>(frame.width * frame.height), 0);
  frame.palette = {{0xFF, 0xFF, 0xFF}, {0x00, 0x00, 0x00}};
  for (const PrinterDot& dot : dots) {
    const int top = dot.row216 * 120 / 216;
    const int bottom = std::max(top, (dot.row216 + pinPitch216) * 120 / 216 - 1);
    for (int y = top; y <= bottom; ++y) {
      frame.pixels[static_cast<std::size_t>(y * frame.width + dot.column)] = 1;
    }
  }
  return frame;
}

}  // namespace qz
