#include "platform/host/png_writer.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "platform/host/file_output.h"
#include "platform/host/host_error.h"

namespace qz {
namespace {

// libpng reports errors by longjmp, which must not cross live C++ objects. The
// encoding therefore runs in functions that hold only plain C data; the C++
// side looks at the result afterwards.
struct PngBuffer {
  unsigned char* data;
  std::size_t size;
  std::size_t capacity;
};

// A picture and how to deflate it: palette pictures (palette not null) or RGB.
struct PngPicture {
  const std::uint8_t* samples;
  int width;
  int height;
  int colourType;
  int bytesPerPixel;
  const png_color* palette;
  int paletteSize;
  int compressionLevel;  // Z_DEFAULT_COMPRESSION or a level
  int strategy;
  int memoryLevel;
};

void appendBytes(png_structp png, png_bytep bytes, png_size_t length) {
  auto* buffer = static_cast<PngBuffer*>(png_get_io_ptr(png));
  if (buffer->size + length > buffer->capacity) {
    std::size_t capacity = buffer->capacity == 0 ? 4096 : buffer->capacity;
    while (capacity < buffer->size + length) capacity *= 2;
    auto* grown = static_cast<unsigned char*>(std::realloc(buffer->data, capacity));
    if (grown == nullptr) png_error(png, "out of memory");
    buffer->data = grown;
    buffer->capacity = capacity;
  }
  std::memcpy(buffer->data + buffer->size, bytes, length);
  buffer->size += length;
}

void flushNothing(png_structp) {}

// Settings chosen by measuring every picture of the program's key scripts (all
// modes, the title screen, listings, help boxes): the pictures are a few
// colours in long runs, so run-length matches (Z_RLE) find nearly all there is.
// Against libpng's defaults this encodes about four times faster, for files
// about a third larger (4.8 KB instead of 3.7 KB on average). Filters only
// slow it down (libpng already uses none for palette pictures; "up" makes the
// files larger); zlib's memory level 6 keeps its buffers in the processor's
// cache, faster than both smaller and larger ones.
constexpr int deflateStrategy = Z_RLE;
constexpr int deflateMemoryLevel = 6;

// The RGB pictures (square-pixel screens, figures) are mostly flat colour: the
// row filters gain nothing there and a light deflate level loses little, at a
// fifth of the default's time.
constexpr int rgbCompressionLevel = 3;
constexpr int libpngMemoryLevel = 8;  // libpng's own choice

bool encodeInto(PngBuffer* buffer, const PngPicture* picture) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, buffer, appendBytes, flushNothing);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, picture->compressionLevel);
  png_set_compression_strategy(png, picture->strategy);
  png_set_compression_mem_level(png, picture->memoryLevel);
  // Every index is checked against the palette before encoding (a fast pass of
  // its own), so libpng's slower check of each pixel is not needed.
  png_set_check_for_invalid_index(png, 0);
  png_set_IHDR(png, info, static_cast<png_uint_32>(picture->width), static_cast<png_uint_32>(picture->height), 8,
               picture->colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (picture->palette != nullptr) png_set_PLTE(png, info, picture->palette, picture->paletteSize);
  png_write_info(png, info);
  const std::ptrdiff_t rowBytes = static_cast<std::ptrdiff_t>(picture->width) * picture->bytesPerPixel;
  for (int y = 0; y < picture->height; ++y) png_write_row(png, picture->samples + y * rowBytes);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

// Takes the encoded bytes out of the C buffer, which it frees.
std::vector<std::uint8_t> takeBytes(PngBuffer& buffer, bool encoded) {
  std::vector<std::uint8_t> bytes;
  if (encoded) bytes.assign(buffer.data, buffer.data + buffer.size);
  std::free(buffer.data);
  if (!encoded) throw HostError("cannot encode a PNG picture");
  return bytes;
}

void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  try {
    replaceFileWhole(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  } catch (const std::runtime_error& error) {
    throw HostError(error.what());
  }
}

// Whether every colour number has a palette entry. The OR of all numbers, taken
// eight at a time, is at least the largest of them; only when it is not below
// the palette's size is each number looked at.
bool allInPalette(const std::vector<std::uint8_t>& pixels, std::size_t paletteSize) {
  std::uint64_t words = 0;
  std::size_t i = 0;
  for (; i + sizeof words <= pixels.size(); i += sizeof words) {
    std::uint64_t word;
    std::memcpy(&word, pixels.data() + i, sizeof word);
    words |= word;
  }
  std::uint8_t bound = 0;
  for (; i < pixels.size(); ++i) bound |= pixels[i];
  for (std::size_t byte = 0; byte < sizeof words; ++byte) bound |= static_cast<std::uint8_t>(words >> (8 * byte));
  if (bound < paletteSize) return true;
  return std::all_of(pixels.begin(), pixels.end(), [&](std::uint8_t number) { return number < paletteSize; });
}

}  // namespace

std::vector<std::uint8_t> encodePalettePng(const RenderedFrame& frame) {
  if (frame.palette.empty() || frame.palette.size() > 256 ||
      frame.pixels.size() != static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height)) {
    throw HostError("cannot encode a PNG picture: the frame is malformed");
  }
  if (!allInPalette(frame.pixels, frame.palette.size())) {
    throw HostError("cannot encode a PNG picture: a pixel lies outside the palette");
  }
  std::vector<png_color> palette;
  palette.reserve(frame.palette.size());
  for (const Rgb& c : frame.palette) palette.push_back(png_color{c.red, c.green, c.blue});
  const PngPicture picture{frame.pixels.data(), frame.width,    frame.height,
                           PNG_COLOR_TYPE_PALETTE, 1,                palette.data(),
                           static_cast<int>(palette.size()), Z_DEFAULT_COMPRESSION, deflateStrategy,
                           deflateMemoryLevel};
  PngBuffer buffer{nullptr, 0, 0};
  const bool encoded = encodeInto(&buffer, &picture);
  return takeBytes(buffer, encoded);
}

void writePalettePng(const std::string& path, const RenderedFrame& frame) { writeBytes(path, encodePalettePng(frame)); }

std::vector<std::uint8_t> encodeRgbPng(const RgbPicture& picture) {
  const PngPicture plain{picture.rgb.data(), picture.width, picture.height, PNG_COLOR_TYPE_RGB, 3, nullptr, 0,
                         rgbCompressionLevel, Z_DEFAULT_STRATEGY, libpngMemoryLevel};
  PngBuffer buffer{nullptr, 0, 0};
  const bool encoded = encodeInto(&buffer, &plain);
  return takeBytes(buffer, encoded);
}

void writeRgbPng(const std::string& path, const RgbPicture& picture) { writeBytes(path, encodeRgbPng(picture)); }

}  // namespace qz
