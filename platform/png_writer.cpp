/*
 * Writes a frame's palette and pixel indices through libpng to a file, turning failures into
 * exceptions; the file handle closes itself, while the libpng structures are released by hand on
 * each exit.
 */
#include "png_writer.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace qz {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

void writePalettePng(const std::string& path, const RenderedFrame& frame) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) throw std::runtime_error("cannot write picture " + path);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (png == nullptr || info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    throw std::runtime_error("cannot set up the PNG writer");
  }
  // libpng reports errors by jumping back here, with setjmp then returning nonzero, so this must
  // come before the calls that write.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("cannot write picture " + path);
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(frame.width), static_cast<png_uint_32>(frame.height), 8,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_color> palette;
  for (const Rgb& c : frame.palette) palette.push_back(png_color{c.red, c.green, c.blue});
  png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  png_write_info(png, info);
  for (int y = 0; y < frame.height; ++y) {
    // Pixels are one byte each with no padding between rows: at width 640, row 2 starts at byte
    // 1280.
    png_write_row(png, frame.pixels.data() + static_cast<std::ptrdiff_t>(y) * frame.width);
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  // FileCloser ignores the result of fclose, so buffered data that cannot be written, as on a full
  // disk, has to be noticed here.
  if (std::fflush(file.get()) != 0) throw std::runtime_error("cannot write picture " + path);
}

}  // namespace qz
