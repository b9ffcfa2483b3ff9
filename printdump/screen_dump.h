// The printer screen dump: the shown page as an Epson ESC/P double-density bit
// image (120 x 72 dots per inch), one dot per pixel, eight pixel rows to a pass,
// framed by a thin rectangle.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/machine/emulated_display.h"

namespace qz {

// The whole byte stream for the active page: the EGA variant in the EGA mode, the
// Hercules variant otherwise. Reads pixels by absolute coordinates and changes
// nothing.
std::vector<std::uint8_t> screenDumpStream(const EmulatedDisplay& display, DisplayMode displayMode);

}  // namespace qz
