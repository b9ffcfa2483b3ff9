#include "platform/host/png_writer.h"

#include <png.h>
#include <zlib.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The largest colour number of `size` pixels.
std::uint8_t largestNumber(const std::uint8_t* pixels, std::size_t size) {
  std::size_t i = 0;
  std::uint8_t largest = 0;
#if defined(__SSE2__)
  __m128i blocks = _mm_setzero_si128();
  for (; i + 16 <= size; i += 16) {
    blocks = _mm_max_epu8(blocks, _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i)));
  }
  alignas(16) std::uint8_t lanes[16];
  _mm_store_si128(reinterpret_cast<__m128i*>(lanes), blocks);
  for (std::uint8_t lane : lanes) largest = std::max(largest, lane);
#endif
  for (; i < size; ++i) largest = std::max(largest, pixels[i]);
  return largest;
}

bool allInPalette(const std::uint8_t* pixels, std::size_t size, std::size_t paletteSize) {
  return size == 0 || largestNumber(pixels, size) < paletteSize;
}

// ---- Pictures of colour numbers, deflated here.

// Bits in the order deflate packs them: the first bit in the lowest place.
class BitWriter {
 public:
  explicit BitWriter(std::vector<std::uint8_t>& out) : out_(out) {}
  void put(std::uint32_t bits, int count) {
    buffer_ |= static_cast<std::uint64_t>(bits) << filled_;
    filled_ += count;
    while (filled_ >= 8) {
      out_.push_back(static_cast<std::uint8_t>(buffer_));
      buffer_ >>= 8;
      filled_ -= 8;
    }
  }
  void finishByte() {
    if (filled_ > 0) put(0, 8 - filled_);
  }

 private:
  std::vector<std::uint8_t>& out_;
  std::uint64_t buffer_ = 0;
  int filled_ = 0;
};

std::uint32_t reversedBits(std::uint32_t code, int length) {
  std::uint32_t reversed = 0;
  for (int i = 0; i < length; ++i) reversed |= ((code >> i) & 1u) << (length - 1 - i);
  return reversed;
}

// Deflate's fixed codes: literals and lengths (0..287) and distances (0..29),
// their bits already reversed for BitWriter, and the bases of lengths and
// distances with their extra bits.
struct FixedCodes {
  std::array<std::uint16_t, 288> literal{};
  std::array<std::uint8_t, 288> literalLength{};
  std::array<std::uint8_t, 30> distance{};
  FixedCodes() {
    for (std::uint32_t n = 0; n < 288; ++n) {
      int length;
      std::uint32_t code;
      if (n < 144) {
        length = 8, code = 0x30 + n;
      } else if (n < 256) {
        length = 9, code = 0x190 + (n - 144);
      } else if (n < 280) {
        length = 7, code = n - 256;
      } else {
        length = 8, code = 0xC0 + (n - 280);
      }
      literal[n] = static_cast<std::uint16_t>(reversedBits(code, length));
      literalLength[n] = static_cast<std::uint8_t>(length);
    }
    for (std::uint32_t n = 0; n < 30; ++n) distance[n] = static_cast<std::uint8_t>(reversedBits(n, 5));
  }
};
constexpr std::array<std::uint16_t, 29> lengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                                      31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> lengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                      2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint16_t, 30> distanceBase = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                                        33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                                        1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> distanceExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                        6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
constexpr int longestMatch = 258;
constexpr std::size_t farthestMatch = 32768;

class FixedBlockWriter {
 public:
  explicit FixedBlockWriter(std::vector<std::uint8_t>& out) : bits_(out) {
    bits_.put(1, 1);  // the last block
    bits_.put(1, 2);  // fixed codes
  }
  void literal(std::uint8_t byte) { symbol(byte); }
  // A copy of `length` bytes, at least 3, from `distance` back, in matches of
  // at most 258 (none shorter than 3).
  void copy(std::size_t length, std::size_t distance) {
    while (length > 0) {
      std::size_t piece = std::min<std::size_t>(length, longestMatch);
      if (length - piece > 0 && length - piece < 3) piece -= 3;
      match(piece, distance);
      length -= piece;
    }
  }
  void finish() {
    symbol(256);
    bits_.finishByte();
  }

 private:
  void symbol(std::uint32_t n) { bits_.put(codes().literal[n], codes().literalLength[n]); }
  void match(std::size_t length, std::size_t distance) {
    const auto lengthCode = static_cast<std::size_t>(std::upper_bound(lengthBase.begin(), lengthBase.end(), length) -
                                                     lengthBase.begin() - 1);
    symbol(static_cast<std::uint32_t>(257 + lengthCode));
    if (lengthExtra[lengthCode] > 0)
      bits_.put(static_cast<std::uint32_t>(length - lengthBase[lengthCode]), lengthExtra[lengthCode]);
    const auto distanceCode = static_cast<std::size_t>(
        std::upper_bound(distanceBase.begin(), distanceBase.end(), distance) - distanceBase.begin() - 1);
    bits_.put(codes().distance[distanceCode], 5);
    if (distanceExtra[distanceCode] > 0) {
      bits_.put(static_cast<std::uint32_t>(distance - distanceBase[distanceCode]), distanceExtra[distanceCode]);
    }
  }
  static const FixedCodes& codes() {
    static const FixedCodes table;
    return table;
  }
  BitWriter bits_;
};

// The length of the run of equal bytes that starts at `from`, up to `end`.
std::size_t runLength(const std::uint8_t* from, const std::uint8_t* end) {
  const std::uint8_t* at = from + 1;
  const std::uint64_t pattern = 0x0101010101010101ull * *from;
  while (at + 8 <= end) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    if (word != pattern) break;
    at += 8;
  }
  while (at < end && *at == *from) ++at;
  return static_cast<std::size_t>(at - from);
}

}  // namespace

// How a picture's rows are deflated: zlib's settings, and the two-byte header
// zlib writes for them.
struct DeflateSettings {
  int level;
  int memoryLevel;
  int strategy;
  std::array<std::uint8_t, 2> header;
};
constexpr DeflateSettings paletteDeflate{deflateLevel, deflateMemoryLevel, deflateStrategy, zlibHeader};

struct PalettePngEncoder::State {
  explicit State(const DeflateSettings& how) : settings(how) {}
  DeflateSettings settings;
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
    if (deflateInit2(&stream, settings.level, Z_DEFLATED, -deflateWindowBits, settings.memoryLevel,
                     settings.strategy) != Z_OK) {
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

PalettePngEncoder::PalettePngEncoder() : state_(std::make_unique<State>(paletteDeflate)) {}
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
  return encodeRows(s, frame.width, frame.height, 3, 1, frame.pixels, frame.palette.data(), frame.paletteSize);
}

// The PNG of `height` rows of `width` pixels of `bytesPerPixel` samples each
// (null samples: zeros), in colour type `colourType`, with a palette when
// `paletteSize` is not 0; no row filters, IDAT chunks as libpng cuts them.
std::span<const std::uint8_t> PalettePngEncoder::encodeRows(State& s, int pictureWidth, int pictureHeight,
                                                            int colourType, int bytesPerPixel,
                                                            const std::uint8_t* samples, const Rgb* palette,
                                                            std::size_t paletteSize) {
  const std::size_t width = static_cast<std::size_t>(pictureWidth) * static_cast<std::size_t>(bytesPerPixel);
  const auto height = static_cast<std::size_t>(pictureHeight);
  s.prepareStream();
  s.out.resize(pngSignature.size());
  std::memcpy(s.out.data(), pngSignature.data(), pngSignature.size());

  std::uint8_t* header = s.openChunk("IHDR", 13);
  putBigEndian(header, static_cast<std::uint32_t>(pictureWidth));
  putBigEndian(header + 4, static_cast<std::uint32_t>(pictureHeight));
  header[8] = 8;  // bits a sample
  header[9] = static_cast<std::uint8_t>(colourType);
  header[10] = 0;  // deflate
  header[11] = 0;  // the standard filters (here none)
  header[12] = 0;  // not interlaced
  s.closeChunk();

  if (paletteSize > 0) {
    std::uint8_t* colours = s.openChunk("PLTE", 3 * paletteSize);
    for (std::size_t i = 0; i < paletteSize; ++i) {
      colours[3 * i] = palette[i].red;
      colours[3 * i + 1] = palette[i].green;
      colours[3 * i + 2] = palette[i].blue;
    }
    s.closeChunk();
  }

  s.openIdat();
  s.putIdat(s.settings.header.data(), s.settings.header.size());
  // Each row is its filter byte (0, none) and its samples.
  const std::size_t rowBytes = width + 1;
  const std::size_t rowsAtOnce = std::max<std::size_t>(1, std::min(height, stagingBytes / rowBytes));
  s.staging.assign(rowsAtOnce * rowBytes, 0);
  std::uint32_t adler = adler32Start;
  for (std::size_t y = 0; y < height;) {
    const std::size_t rows = std::min(rowsAtOnce, height - y);
    if (samples != nullptr) {
      for (std::size_t r = 0; r < rows; ++r) {
        std::memcpy(s.staging.data() + r * rowBytes + 1, samples + (y + r) * width, width);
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
  // Where libpng keeps zlib's 32 KiB window (more than 16 KiB of rows), the
  // picture is framed here with the same settings and the fast checksum: the
  // same bytes. libpng narrows the window for smaller pictures.
  const std::size_t rowsSize = static_cast<std::size_t>(std::max(picture.height, 0)) *
                               (static_cast<std::size_t>(std::max(picture.width, 0)) * 3 + 1);
  if (picture.width > 0 && picture.height > 0 &&
      picture.rgb.size() == static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 3 &&
      rowsSize > 16384) {
    // zlib's header for level 3 and its default strategy.
    constexpr DeflateSettings rgbDeflate{rgbCompressionLevel, libpngMemoryLevel, Z_DEFAULT_STRATEGY, {0x78, 0x5E}};
    PalettePngEncoder::State state(rgbDeflate);
    const std::span<const std::uint8_t> bytes =
        PalettePngEncoder::encodeRows(state, picture.width, picture.height, 2, 3, picture.rgb.data(), nullptr, 0);
    return {bytes.begin(), bytes.end()};
  }
  const PngPicture plain{picture.rgb.data(), picture.width, picture.height, rgbCompressionLevel};
  PngBuffer buffer{nullptr, 0, 0};
  const bool encoded = encodeInto(&buffer, &plain);
  return takeBytes(buffer, encoded);
}

std::vector<std::uint8_t> encodeIndexedPng(const IndexedPicture& picture) {
  const auto width = static_cast<std::size_t>(picture.width);
  const auto height = static_cast<std::size_t>(picture.height);
  if (picture.width <= 0 || picture.height <= 0 || picture.palette.empty() || picture.palette.size() > 256 ||
      picture.indices.size() != width * height ||
      !allInPalette(picture.indices.data(), picture.indices.size(), picture.palette.size())) {
    throw HostError("cannot encode a PNG picture: the picture is malformed");
  }
  std::vector<std::uint8_t> out(pngSignature.begin(), pngSignature.end());
  auto chunk = [&](const char* type, const std::uint8_t* data, std::size_t size) {
    const std::size_t start = out.size();
    out.resize(start + 8);
    putBigEndian(out.data() + start, static_cast<std::uint32_t>(size));
    std::memcpy(out.data() + start + 4, type, 4);
    out.insert(out.end(), data, data + size);
    out.resize(out.size() + 4);
    const auto crc = crc32(crc32(0, nullptr, 0), out.data() + start + 4, static_cast<uInt>(size + 4));
    putBigEndian(out.data() + out.size() - 4, static_cast<std::uint32_t>(crc));
  };
  std::array<std::uint8_t, 13> header{};
  putBigEndian(header.data(), static_cast<std::uint32_t>(picture.width));
  putBigEndian(header.data() + 4, static_cast<std::uint32_t>(picture.height));
  header[8] = 8;
  header[9] = 3;
  chunk("IHDR", header.data(), header.size());
  std::vector<std::uint8_t> colours;
  for (const Rgb& c : picture.palette) colours.insert(colours.end(), {c.red, c.green, c.blue});
  chunk("PLTE", colours.data(), colours.size());

  // The stream: each row is its filter byte (0) and its colour numbers.
  std::vector<std::uint8_t> stream(zlibHeader.begin(), zlibHeader.end());
  stream.reserve(width * height / 16 + 1024);
  const std::size_t rowBytes = width + 1;
  const std::uint8_t filter = 0;
  std::uint32_t adler = adler32Start;
  {
    FixedBlockWriter block(stream);
    for (std::size_t y = 0; y < height; ++y) {
      const std::uint8_t* row = picture.indices.data() + y * width;
      adler = adler32Update(adler32Update(adler, &filter, 1), row, width);
      if (y > 0 && rowBytes >= 3 && rowBytes <= farthestMatch && std::memcmp(row, row - width, width) == 0) {
        block.copy(rowBytes, rowBytes);
        continue;
      }
      block.literal(filter);
      for (std::size_t x = 0; x < width;) {
        const std::size_t run = runLength(row + x, row + width);
        block.literal(row[x]);
        if (run > 3) {
          block.copy(run - 1, 1);
        } else {
          for (std::size_t i = 1; i < run; ++i) block.literal(row[x]);
        }
        x += run;
      }
    }
    block.finish();
  }
  stream.resize(stream.size() + 4);
  putBigEndian(stream.data() + stream.size() - 4, adler);
  chunk("IDAT", stream.data(), stream.size());
  chunk("IEND", nullptr, 0);
  return out;
}

void writeRgbPng(const std::string& path, const RgbPicture& picture) {
  const std::vector<std::uint8_t> bytes = encodeRgbPng(picture);
  writeBytes(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace qz
