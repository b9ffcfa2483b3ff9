// Pictures of the emulated screen as 8-bit palette PNGs, one PNG pixel per
// screen pixel, and square-pixel pictures as 8-bit RGB PNGs: encoded in memory,
// written through a temporary name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/host/rgb_picture.h"
#include "platform/machine/rendered_frame.h"

namespace qz {

// The PNG file's bytes; throws HostError when libpng fails.
std::vector<std::uint8_t> encodePalettePng(const RenderedFrame& frame);

// Throws HostError naming the file when it cannot be written; a failed write
// leaves no file behind.
void writePalettePng(const std::string& path, const RenderedFrame& frame);

// The same for an RGB picture.
std::vector<std::uint8_t> encodeRgbPng(const RgbPicture& picture);
void writeRgbPng(const std::string& path, const RgbPicture& picture);

}  // namespace qz
