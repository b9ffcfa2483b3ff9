// Reads back an ESC/P byte stream of the kind the screen dump sends (line
// spacing, print mode, double-density bit images, spaces, CR, LF) into the dots a
// printer would put on paper, for users without a dot-matrix printer.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "platform/machine/rendered_frame.h"

namespace qz {

// A dot: column in 1/120 inch from the left margin of the paper, row in 1/216
// inch from the top of the first line.
struct PrinterDot {
  int column;
  int row216;
  bool operator==(const PrinterDot&) const = default;
  auto operator<=>(const PrinterDot&) const = default;
};

class EscpError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The dots of a stream. Throws EscpError naming the offset and byte of anything
// it does not understand, or a stream that ends inside a command.
std::vector<PrinterDot> readEscpDots(const std::vector<std::uint8_t>& stream);

// The dots as a picture at 120 dots per inch both ways (so a dot is 1/120 inch
// wide and 1/72 inch high): white paper, black dots.
RenderedFrame renderDots(const std::vector<PrinterDot>& dots);

}  // namespace qz
