#include "platform/host/png_writer.h"

#include <png.h>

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

struct PngPicture {
  const std::uint8_t* pixels;
  int width;
  int height;
  const png_color* palette;
  int paletteSize;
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

bool encodeInto(PngBuffer* buffer, const PngPicture* picture) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, buffer, appendBytes, flushNothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(picture->width), static_cast<png_uint_32>(picture->height), 8,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, picture->palette, picture->paletteSize);
  png_write_info(png, info);
  for (int y = 0; y < picture->height; ++y) {
    png_write_row(png, picture->pixels + static_cast<std::ptrdiff_t>(y) * picture->width);
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

// The RGB pictures have an encoder of their own, apart from the palette one.
constexpr int rgbCompressionLevel = 3;
struct RgbPngPicture {
  const std::uint8_t* samples;
  int width;
  int height;
};

bool encodeRgbInto(PngBuffer* buffer, const RgbPngPicture* picture) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, buffer, appendBytes, flushNothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(picture->width), static_cast<png_uint_32>(picture->height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // These pictures are mostly flat colour: the row filters gain nothing there
  // and a light deflate level loses little, at a fifth of the default's time.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, rgbCompressionLevel);
  png_write_info(png, info);
  const std::ptrdiff_t rowBytes = static_cast<std::ptrdiff_t>(picture->width) * 3;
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

}  // namespace

std::vector<std::uint8_t> encodePalettePng(const RenderedFrame& frame) {
  std::vector<png_color> palette;
  palette.reserve(frame.palette.size());
  for (const Rgb& c : frame.palette) palette.push_back(png_color{c.red, c.green, c.blue});
  const PngPicture picture{frame.pixels.data(), frame.width, frame.height, palette.data(),
                           static_cast<int>(palette.size())};
  PngBuffer buffer{nullptr, 0, 0};
  const bool encoded = encodeInto(&buffer, &picture);
  std::vector<std::uint8_t> bytes;
  if (encoded) bytes.assign(buffer.data, buffer.data + buffer.size);
  std::free(buffer.data);
  if (!encoded) throw HostError("cannot encode a PNG picture");
  return bytes;
}

void writePalettePng(const std::string& path, const RenderedFrame& frame) {
  const std::vector<std::uint8_t> bytes = encodePalettePng(frame);
  try {
    replaceFileWhole(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  } catch (const std::runtime_error& error) {
    throw HostError(error.what());
  }
}

std::vector<std::uint8_t> encodeRgbPng(const RgbPicture& picture) {
  const RgbPngPicture plain{picture.rgb.data(), picture.width, picture.height};
  PngBuffer buffer{nullptr, 0, 0};
  const bool encoded = encodeRgbInto(&buffer, &plain);
  return takeBytes(buffer, encoded);
}

void writeRgbPng(const std::string& path, const RgbPicture& picture) { writeBytes(path, encodeRgbPng(picture)); }

}  // namespace qz
