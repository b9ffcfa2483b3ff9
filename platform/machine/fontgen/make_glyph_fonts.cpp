// Build-time tool: rasterises the PC ROM fonts with FreeType in monochrome and
// writes them as C++ tables. Usage: make_glyph_fonts OUT.cpp EGA.ttf MDA.ttf CGA.ttf
// Each cell's top row is the font's ascender line; pixels outside the cell are
// dropped.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "platform/machine/code_page_437.h"

namespace {

struct FontJob {
  const char* name;
  const char* path;
  int cellWidth;
  int cellHeight;
  int pixelsPerEm;
  int ascender;
};

std::vector<std::uint16_t> rasterise(FT_Library library, const FontJob& job) {
  FT_Face face = nullptr;
  if (FT_New_Face(library, job.path, 0, &face) != 0) {
    throw std::runtime_error(std::string("cannot open font ") + job.path);
  }
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(job.pixelsPerEm));
  std::vector<std::uint16_t> rows(256 * static_cast<std::size_t>(job.cellHeight), 0);
  for (int code = 1; code < 256; ++code) {
    const char32_t unicode = qz::unicodeOfCp437(static_cast<std::uint8_t>(code));
    if (FT_Load_Char(face, unicode, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) continue;
    const FT_GlyphSlot glyph = face->glyph;
    const FT_Bitmap& bitmap = glyph->bitmap;
    for (unsigned by = 0; by < bitmap.rows; ++by) {
      const int y = job.ascender - glyph->bitmap_top + static_cast<int>(by);
      if (y < 0 || y >= job.cellHeight) continue;
      for (unsigned bx = 0; bx < bitmap.width; ++bx) {
        const int x = glyph->bitmap_left + static_cast<int>(bx);
        if (x < 0 || x >= job.cellWidth) continue;
        const unsigned char byte = bitmap.buffer[by * static_cast<unsigned>(bitmap.pitch) + bx / 8];
        if (byte & (0x80 >> (bx % 8))) {
          rows[static_cast<std::size_t>(code * job.cellHeight + y)] |= static_cast<std::uint16_t>(0x8000u >> x);
        }
      }
    }
  }
  FT_Done_Face(face);
  return rows;
}

void writeFont(std::ostream& out, const FontJob& job, const std::vector<std::uint16_t>& rows) {
  out << "const std::uint16_t " << job.name << "Rows[] = {";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i % 14 == 0) out << "\n   ";
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, " 0x%04X,", rows[i]);
    out << buffer;
  }
  out << "\n};\n\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: make_glyph_fonts OUT.cpp EGA8.ttf MDA.ttf CGA.ttf\n";
    return 2;
  }
  const FontJob jobs[] = {
      {"ega", argv[2], 8, 14, 16, 11}, {"mda", argv[3], 9, 14, 16, 11}, {"cga", argv[4], 8, 8, 8, 7}};
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return 1;
  std::ofstream out(argv[1]);
  out << "// Generated at build time from the PC ROM fonts; do not edit.\n"
         "#include \"platform/machine/glyph_font.h\"\n\nnamespace qz {\nnamespace {\n\n";
  try {
    for (const FontJob& job : jobs) writeFont(out, job, rasterise(library, job));
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  out << "}  // namespace\n\n";
  for (const FontJob& job : jobs) {
    out << "const GlyphFont& " << job.name << "Font() {\n  static const GlyphFont font{" << job.cellWidth << ", "
        << job.cellHeight << ", " << job.name << "Rows};\n  return font;\n}\n\n";
  }
  out << "}  // namespace qz\n";
  FT_Done_FreeType(library);
  return out ? 0 : 1;
}
