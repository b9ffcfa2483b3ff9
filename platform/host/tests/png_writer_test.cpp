// The palette PNG encoder: decoded again with libpng, a picture gives back its
// size, its colour numbers and its palette exactly; frames it cannot encode
// faithfully are refused.
#include <gtest/gtest.h>
#include <png.h>

#include <csetjmp>
#include <cstring>

#include "platform/host/host_error.h"
#include "platform/host/png_writer.h"

namespace qz {
namespace {

// What a reader finds in the file. Filled by a decoder that holds only plain C
// data across libpng's longjmp.
struct DecodedPng {
  bool ok = false;
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  int bitDepth = 0;
  int colourType = 0;
  std::vector<std::uint8_t> pixels;
  std::vector<Rgb> palette;
};

struct MemoryReader {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t offset;
};

void readBytes(png_structp png, png_bytep out, png_size_t length) {
  auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
  if (reader->offset + length > reader->size) png_error(png, "past the end");
  std::memcpy(out, reader->data + reader->offset, length);
  reader->offset += length;
}

bool decodeInto(MemoryReader* reader, png_uint_32* header, png_byte* pixels, std::size_t capacity, png_color* colours,
                int* colourCount) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_set_read_fn(png, reader, readBytes);
  png_read_info(png, info);
  header[0] = png_get_image_width(png, info);
  header[1] = png_get_image_height(png, info);
  header[2] = png_get_bit_depth(png, info);
  header[3] = png_get_color_type(png, info);
  png_colorp palette = nullptr;
  if (png_get_PLTE(png, info, &palette, colourCount) != 0) std::memcpy(colours, palette, sizeof(png_color) * *colourCount);
  if (static_cast<std::size_t>(header[0]) * header[1] > capacity) png_error(png, "larger than expected");
  for (png_uint_32 y = 0; y < header[1]; ++y) png_read_row(png, pixels + y * header[0], nullptr);
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

DecodedPng decode(const std::vector<std::uint8_t>& bytes, std::size_t capacity) {
  DecodedPng result;
  MemoryReader reader{bytes.data(), bytes.size(), 0};
  png_uint_32 header[4] = {};
  std::vector<png_byte> pixels(capacity);
  png_color colours[256];
  int colourCount = 0;
  result.ok = decodeInto(&reader, header, pixels.data(), capacity, colours, &colourCount);
  result.width = header[0];
  result.height = header[1];
  result.bitDepth = static_cast<int>(header[2]);
  result.colourType = static_cast<int>(header[3]);
  result.pixels.assign(pixels.begin(), pixels.begin() + static_cast<std::ptrdiff_t>(header[0] * header[1]));
  for (int i = 0; i < colourCount; ++i) result.palette.push_back({colours[i].red, colours[i].green, colours[i].blue});
  return result;
}

// A picture as the screen makes them: long runs, a few colours, some noise.
RenderedFrame samplePicture(int width, int height, int colours) {
  RenderedFrame frame;
  frame.width = width;
  frame.height = height;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int value = (x / 37 + y / 5) % colours;
      frame.pixels.push_back(static_cast<std::uint8_t>((x * 7 + y * 13) % 101 == 0 ? colours - 1 : value));
    }
  }
  for (int i = 0; i < colours; ++i) {
    frame.palette.push_back({static_cast<std::uint8_t>(i * 16), static_cast<std::uint8_t>(255 - i), 0x55});
  }
  return frame;
}

TEST(PalettePng, DecodesToTheSamePixelsAndPalette) {
  struct Case {
    int width;
    int height;
    int colours;
  };
  // Palettes of 3 and 5 colours have numbers whose bits reach beyond the palette.
  for (const Case c : {Case{640, 350, 16}, Case{720, 348, 2}, Case{640, 200, 2}, Case{1, 1, 1}, Case{3, 700, 16},
                       Case{31, 9, 3}, Case{40, 40, 5}}) {
    const RenderedFrame frame = samplePicture(c.width, c.height, c.colours);
    const DecodedPng decoded = decode(encodePalettePng(frame), frame.pixels.size());
    const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
    ASSERT_TRUE(decoded.ok) << what;
    EXPECT_EQ(decoded.width, static_cast<png_uint_32>(c.width)) << what;
    EXPECT_EQ(decoded.height, static_cast<png_uint_32>(c.height)) << what;
    EXPECT_EQ(decoded.bitDepth, 8) << what;
    EXPECT_EQ(decoded.colourType, PNG_COLOR_TYPE_PALETTE) << what;
    EXPECT_EQ(decoded.palette, frame.palette) << what;
    EXPECT_EQ(decoded.pixels, frame.pixels) << what;
  }
}

TEST(PalettePng, RefusesFramesItCannotEncodeFaithfully) {
  RenderedFrame outsidePalette = samplePicture(8, 2, 2);
  outsidePalette.pixels[5] = 2;
  RenderedFrame outsideInTheLastBytes = samplePicture(13, 1, 3);
  outsideInTheLastBytes.pixels[12] = 3;
  RenderedFrame noPalette = samplePicture(8, 2, 2);
  noPalette.palette.clear();
  RenderedFrame shortPixels = samplePicture(8, 2, 2);
  shortPixels.pixels.pop_back();
  for (const RenderedFrame* frame : {&outsidePalette, &outsideInTheLastBytes, &noPalette, &shortPixels}) {
    EXPECT_THROW(encodePalettePng(*frame), HostError);
  }
}

}  // namespace
}  // namespace qz
