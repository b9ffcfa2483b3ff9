// Pictures of the emulated screen as 8-bit palette PNGs, one PNG pixel per
// screen pixel, and square-pixel pictures as 8-bit RGB PNGs: encoded in memory,
// written through a temporary name.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/host/file_output.h"
#include "platform/host/rgb_picture.h"
#include "platform/machine/rendered_frame.h"

namespace qz {

// Encodes palette pictures straight from their pixels, one after another, with
// one deflate state and one output buffer that keep their memory from picture
// to picture. The files are those of libpng with no row filters and zlib's
// run-length strategy at memory level 6, byte for byte.
class PalettePngEncoder {
 public:
  PalettePngEncoder();
  ~PalettePngEncoder();
  PalettePngEncoder(const PalettePngEncoder&) = delete;
  PalettePngEncoder& operator=(const PalettePngEncoder&) = delete;

  // The PNG file's bytes, valid until the next call; throws HostError for a
  // malformed picture (no palette, a pixel beyond it) or a failure of zlib.
  std::span<const std::uint8_t> encode(const FrameView& frame);

  // Throws HostError naming the file when it cannot be written; a failed write
  // leaves no file behind.
  void write(const std::string& path, const FrameView& frame, Durability durability = Durability::Quick);

  // The deflate state and buffers, and the framing they serve (RGB pictures
  // use it with their own settings).
  struct State;
  static std::span<const std::uint8_t> encodeRows(State& state, int width, int height, int colourType,
                                                  int bytesPerPixel, const std::uint8_t* samples, const Rgb* palette,
                                                  std::size_t paletteSize);

 private:
  std::unique_ptr<State> state_;
};

// The PNG file's bytes; throws HostError for a malformed frame.
std::vector<std::uint8_t> encodePalettePng(const RenderedFrame& frame);
void writePalettePng(const std::string& path, const RenderedFrame& frame);

// A picture of colour numbers, as a palette PNG whose deflate stream is made
// here for speed (fixed codes; each row a copy of the row above or runs of
// one colour): the square-pixel pictures, larger than the screen's own.
std::vector<std::uint8_t> encodeIndexedPng(const IndexedPicture& picture);

// The same for an RGB picture.
std::vector<std::uint8_t> encodeRgbPng(const RgbPicture& picture);
void writeRgbPng(const std::string& path, const RgbPicture& picture);

}  // namespace qz
