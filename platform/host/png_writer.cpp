#include "platform/host/png_writer.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "platform/host/adler32.h"
#include "platform/host/file_output.h"
#include "platform/host/host_error.h"

namespace qz {
namespace {

// ---- RGB pictures, through libpng.

// libpng reports errors by longjmp, which must not cross live C++ objects. The
// encoding therefore runs in functions that hold only plain C data; the C++
// side looks at the result afterwards.
struct PngBuffer {
  unsigned char* data;
  std::size_t size;
  std::size_t capacity;
};

// An RGB picture and how to deflate it.
struct PngPicture {
  const std::uint8_t* samples;
  int width;
  int height;
  int compressionLevel;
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
  png_set_compression_strategy(png, Z_DEFAULT_STRATEGY);
  png_set_compression_mem_level(png, libpngMemoryLevel);
  png_set_IHDR(png, info, static_cast<png_uint_32>(picture->width), static_cast<png_uint_32>(picture->height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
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

void writeBytes(const std::string& path, std::string_view bytes, Durability durability = Durability::Quick) {
  try {
    replaceFileWhole(path, bytes, durability);
  } catch (const std::runtime_error& error) {
    throw HostError(error.what());
  }
}

// ---- Palette pictures, deflated by zlib and framed here.

// Settings chosen by measuring every picture of the program's key scripts (all
// modes, the title screen, listings, help boxes): the pictures are a few
// colours in long runs, so run-length matches (Z_RLE) find nearly all there is.
// Against libpng's defaults this encodes about four times faster, for files
// about a third larger (4.8 KB instead of 3.7 KB on average). Row filters only
// slow it down ("up" makes the files larger); zlib's memory level 6 keeps its
// buffers in the processor's cache, faster than both smaller and larger ones.
constexpr int deflateStrategy = Z_RLE;
constexpr int deflateMemoryLevel = 6;

// The pictures are the files libpng made with those settings: its default
// level, a 32 KiB window, the stream cut into IDAT chunks of 8 KiB.
constexpr int deflateLevel = Z_DEFAULT_COMPRESSION;
constexpr int deflateWindowBits = 15;
constexpr std::size_t idatDataSize = 8192;
// The stream's two-byte header for that window and strategy, as zlib writes it.
constexpr std::array<std::uint8_t, 2> zlibHeader = {0x78, 0x01};
// Rows are handed to zlib, each after its filter byte, through a buffer of
// about this size, which stays in the processor's cache.
constexpr std::size_t stagingBytes = 32 * 1024;

constexpr std::array<std::uint8_t, 8> pngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

void putBigEndian(std::uint8_t* at, std::uint32_t value) {
  at[0] = static_cast<std::uint8_t>(value >> 24);
  at[1] = static_cast<std::uint8_t>(value >> 16);
  at[2] = static_cast<std::uint8_t>(value >> 8);
  at[3] = static_cast<std::uint8_t>(value);
}

// The largest colour number of `size` pixels, or a number at least as large:
// the OR of them all, taken eight at a time in four independent words.
std::uint8_t colourBound(const std::uint8_t* pixels, std::size_t size) {
  std::uint64_t words[4] = {0, 0, 0, 0};
  std::size_t i = 0;
  for (; i + sizeof words <= size; i += sizeof words) {
    for (std::size_t k = 0; k < 4; ++k) {
      std::uint64_t word;
      std::memcpy(&word, pixels + i + k * sizeof word, sizeof word);
      words[k] |= word;
    }
  }
  std::uint64_t all = words[0] | words[1] | words[2] | words[3];
  std::uint8_t bound = 0;
  for (; i < size; ++i) bound |= pixels[i];
  for (std::size_t byte = 0; byte < sizeof all; ++byte) bound |= static_cast<std::uint8_t>(all >> (8 * byte));
  return bound;
}

bool allInPalette(const std::uint8_t* pixels, std::size_t size, std::size_t paletteSize) {
  if (colourBound(pixels, size) < paletteSize) return true;
  return std::all_of(pixels, pixels + size, [&](std::uint8_t number) { return number < paletteSize; });
}

}  // namespace

struct PalettePngEncoder::State {
  z_stream stream{};
  bool ready = false;
  std::vector<std::uint8_t> out;
  std::vector<std::uint8_t> staging;
  std::size_t chunkStart = 0;  // where the open IDAT chunk's length field is
  std::size_t chunkUsed = 0;   // the data bytes in it

  ~State() {
    if (ready) deflateEnd(&stream);
  }

  void prepareStream() {
    if (ready) {
      if (deflateReset(&stream) != Z_OK) throw HostError("cannot encode a PNG picture");
      return;
    }
    if (deflateInit2(&stream, deflateLevel, Z_DEFLATED, -deflateWindowBits, deflateMemoryLevel, deflateStrategy) !=
        Z_OK) {
      throw HostError("cannot encode a PNG picture: out of memory");
    }
    ready = true;
  }

  // A whole chunk of `size` data bytes, which the caller writes at the place
  // returned; closeChunk() adds its checksum.
  std::uint8_t* openChunk(const char* type, std::size_t size) {
    chunkStart = out.size();
    out.resize(chunkStart + 12 + size);
    putBigEndian(out.data() + chunkStart, static_cast<std::uint32_t>(size));
    std::memcpy(out.data() + chunkStart + 4, type, 4);
    chunkUsed = size;
    return out.data() + chunkStart + 8;
  }

  void closeChunk() {
    std::uint8_t* chunk = out.data() + chunkStart;
    putBigEndian(chunk, static_cast<std::uint32_t>(chunkUsed));
    const auto crc = crc32(crc32(0, nullptr, 0), chunk + 4, static_cast<uInt>(chunkUsed + 4));
    putBigEndian(chunk + 8 + chunkUsed, static_cast<std::uint32_t>(crc));
    out.resize(chunkStart + 12 + chunkUsed);
  }

  // The IDAT chunks: full ones of idatDataSize bytes and a last, shorter one.
  void openIdat() {
    openChunk("IDAT", idatDataSize);
    chunkUsed = 0;
  }
  std::uint8_t* idatRoom() { return out.data() + chunkStart + 8 + chunkUsed; }
  std::size_t idatRoomSize() const { return idatDataSize - chunkUsed; }
  void idatAdvance(std::size_t bytes) {
    chunkUsed += bytes;
    if (chunkUsed == idatDataSize) {
      closeChunk();
      openIdat();
    }
  }
  void putIdat(const std::uint8_t* bytes, std::size_t size) {
    while (size > 0) {
      const std::size_t part = std::min(size, idatRoomSize());
      std::memcpy(idatRoom(), bytes, part);
      idatAdvance(part);
      bytes += part;
      size -= part;
    }
  }
  void closeLastIdat() {
    if (chunkUsed > 0) {
      closeChunk();
    } else {
      out.resize(chunkStart);
    }
  }

  // Deflates `size` staged bytes; with `last`, ends the stream.
  void deflateStaged(std::size_t size, bool last) {
    stream.next_in = staging.data();
    stream.avail_in = static_cast<uInt>(size);
    // There is always room for output, so every call makes progress.
    for (;;) {
      const std::size_t room = idatRoomSize();
      stream.next_out = idatRoom();
      stream.avail_out = static_cast<uInt>(room);
      const int result = deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
      idatAdvance(room - stream.avail_out);
      if (result == Z_STREAM_END) return;
      if (result != Z_OK) throw HostError("cannot encode a PNG picture");
      if (!last && stream.avail_in == 0) return;
    }
  }
};

PalettePngEncoder::PalettePngEncoder() : state_(std::make_unique<State>()) {}
PalettePngEncoder::~PalettePngEncoder() = default;

std::span<const std::uint8_t> PalettePngEncoder::encode(const FrameView& frame) {
  State& s = *state_;
  if (frame.width <= 0 || frame.height <= 0 || frame.paletteSize == 0 || frame.paletteOverflow()) {
    throw HostError("cannot encode a PNG picture: the frame is malformed");
  }
  const auto width = static_cast<std::size_t>(frame.width);
  const auto height = static_cast<std::size_t>(frame.height);
  if (frame.pixels != nullptr && !allInPalette(frame.pixels, width * height, frame.paletteSize)) {
    throw HostError("cannot encode a PNG picture: a pixel lies outside the palette");
  }
  s.prepareStream();
  s.out.resize(pngSignature.size());
  std::memcpy(s.out.data(), pngSignature.data(), pngSignature.size());

  std::uint8_t* header = s.openChunk("IHDR", 13);
  putBigEndian(header, static_cast<std::uint32_t>(frame.width));
  putBigEndian(header + 4, static_cast<std::uint32_t>(frame.height));
  header[8] = 8;   // bits a sample
  header[9] = 3;   // palette colour
  header[10] = 0;  // deflate
  header[11] = 0;  // the standard filters (here none)
  header[12] = 0;  // not interlaced
  s.closeChunk();

  std::uint8_t* colours = s.openChunk("PLTE", 3 * frame.paletteSize);
  for (std::size_t i = 0; i < frame.paletteSize; ++i) {
    colours[3 * i] = frame.palette[i].red;
    colours[3 * i + 1] = frame.palette[i].green;
    colours[3 * i + 2] = frame.palette[i].blue;
  }
  s.closeChunk();

  s.openIdat();
  s.putIdat(zlibHeader.data(), zlibHeader.size());
  // Each row is its filter byte (0, none) and its pixels.
  const std::size_t rowBytes = width + 1;
  const std::size_t rowsAtOnce = std::max<std::size_t>(1, std::min(height, stagingBytes / rowBytes));
  s.staging.assign(rowsAtOnce * rowBytes, 0);
  std::uint32_t adler = adler32Start;
  for (std::size_t y = 0; y < height;) {
    const std::size_t rows = std::min(rowsAtOnce, height - y);
    if (frame.pixels != nullptr) {
      for (std::size_t r = 0; r < rows; ++r) {
        std::memcpy(s.staging.data() + r * rowBytes + 1, frame.pixels + (y + r) * width, width);
      }
    }
    const std::size_t size = rows * rowBytes;
    adler = adler32Update(adler, s.staging.data(), size);
    y += rows;
    s.deflateStaged(size, y == height);
  }
  std::array<std::uint8_t, 4> trailer{};
  putBigEndian(trailer.data(), adler);
  s.putIdat(trailer.data(), trailer.size());
  s.closeLastIdat();

  s.openChunk("IEND", 0);
  s.closeChunk();
  return s.out;
}

void PalettePngEncoder::write(const std::string& path, const FrameView& frame, Durability durability) {
  const std::span<const std::uint8_t> bytes = encode(frame);
  writeBytes(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), durability);
}

std::vector<std::uint8_t> encodePalettePng(const RenderedFrame& frame) {
  if (frame.palette.empty() || frame.palette.size() > 256 ||
      frame.pixels.size() != static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height)) {
    throw HostError("cannot encode a PNG picture: the frame is malformed");
  }
  PalettePngEncoder encoder;
  const std::span<const std::uint8_t> bytes = encoder.encode(FrameView::of(frame));
  return {bytes.begin(), bytes.end()};
}

void writePalettePng(const std::string& path, const RenderedFrame& frame) {
  const std::vector<std::uint8_t> bytes = encodePalettePng(frame);
  writeBytes(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::vector<std::uint8_t> encodeRgbPng(const RgbPicture& picture) {
  const PngPicture plain{picture.rgb.data(), picture.width, picture.height, rgbCompressionLevel};
  PngBuffer buffer{nullptr, 0, 0};
  const bool encoded = encodeInto(&buffer, &plain);
  return takeBytes(buffer, encoded);
}

void writeRgbPng(const std::string& path, const RgbPicture& picture) {
  const std::vector<std::uint8_t> bytes = encodeRgbPng(picture);
  writeBytes(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace qz
