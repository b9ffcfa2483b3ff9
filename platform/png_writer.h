// Writes a rendered frame as an 8-bit palette PNG, one PNG pixel per screen pixel.
#pragma once

#include <string>

#include "rendered_frame.h"

namespace qz {

// Throws std::runtime_error naming the file when it cannot be written.
void writePalettePng(const std::string& path, const RenderedFrame& frame);

}  // namespace qz
