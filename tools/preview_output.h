// Writes the picture of the print preview as an 8-bit palette PNG, so that a
// failure never leaves a partial picture under the name asked for.
#pragma once

#include <string>

#include "platform/rendered_frame.h"

namespace qz {

// "-" writes to standard output. A new name or a regular file gets the picture
// through a temporary file beside it, renamed over it once complete; an existing
// device or FIFO is written directly (and never replaced); a directory is
// refused. Throws PreviewFileError naming the file.
void writePicture(const std::string& name, const RenderedFrame& frame);

}  // namespace qz
