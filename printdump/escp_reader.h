// Reads back an ESC/P byte stream of the kind the screen dump sends (line
// spacing, print mode, double-density bit images, spaces, CR, LF) into the dots a
// printer would put on paper, for users without a dot-matrix printer.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "platform/machine/rendered_frame.h"
#include "printdump/printed_page.h"

namespace qz {

class EscpError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The paper a stream prints on. Throws EscpError naming the offset and byte of
// anything it does not understand, a stream that ends inside a command, and the
// command that would print a line wider or feed the paper further than the page
// holds (PrintedPage::maxLineInches, PrintedPage::maxFeedInches).
PrintedPage readEscpPage(const std::vector<std::uint8_t>& stream);

// The dots of a stream, each once, sorted; throws as readEscpPage.
std::vector<PrinterDot> readEscpDots(const std::vector<std::uint8_t>& stream);

// The dots as the picture renderPage draws. Throws EscpError for a dot off the
// page.
RenderedFrame renderDots(const std::vector<PrinterDot>& dots);

}  // namespace qz
