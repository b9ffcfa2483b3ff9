#include "printdump/screen_dump.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "printdump/printer_tables.h"

namespace qz {
namespace {

constexpr std::uint8_t esc = 27;

struct DumpVariant {
  int marginSpaces;
  std::uint8_t countLow;  // the high count byte is 2
  int innerFrameBytes;
  std::uint8_t bottomCorner;
  std::uint8_t bottomInner;
};

constexpr DumpVariant egaVariant{
    .marginSpaces = 12, .countLow = 164, .innerFrameBytes = 674, .bottomCorner = 252, .bottomInner = 4};
constexpr DumpVariant herculesVariant{
    .marginSpaces = 8, .countLow = 244, .innerFrameBytes = 754, .bottomCorner = 240, .bottomInner = 16};

// The dump's layout in each mode that prints; every mode has its case, so a
// new mode must say whether and how it prints.
const DumpVariant& variantFor(DisplayMode mode) {
  switch (mode) {
    case DisplayMode::Ega: return egaVariant;
    case DisplayMode::Hercules: return herculesVariant;
    case DisplayMode::Cga:
    case DisplayMode::Text: break;
  }
  throw std::logic_error("the screen dump of a mode that does not print");
}

void append(std::vector<std::uint8_t>& out, std::initializer_list<std::uint8_t> bytes) { out.insert(out.end(), bytes); }

void appendRepeated(std::vector<std::uint8_t>& out, int count, std::uint8_t byte) {
  out.insert(out.end(), static_cast<std::size_t>(count), byte);
}

void appendString(std::vector<std::uint8_t>& out, const std::string& bytes) {
  for (char c : bytes) out.push_back(static_cast<std::uint8_t>(c));
}

void startPass(std::vector<std::uint8_t>& out, const DumpVariant& variant) {
  appendRepeated(out, variant.marginSpaces, ' ');
  append(out, {esc, 'L', variant.countLow, 2});
}

}  // namespace

std::vector<std::uint8_t> screenDumpStream(const EmulatedDisplay& display, DisplayMode displayMode) {
  static const std::array<std::int16_t, 16> bitMask = buildBitMask();
  static const std::string frameLeft = buildPrintFrameLeft();
  static const std::string frameRight = buildPrintFrameRight();
  const DumpVariant& variant = variantFor(displayMode);
  const DisplayModeShape& shape = shapeOf(displayMode);
  const std::size_t rowWords = static_cast<std::size_t>(blockRowWords(shape));
  const std::size_t planeWords = rowWords / static_cast<std::size_t>(shape.planes);
  const int screenRight = screenRightOf(displayMode);
  const int screenBottom = screenBottomOf(displayMode);

  std::vector<std::uint8_t> out;
  append(out, {esc, '3', 24, esc, '!', 0});
  startPass(out, variant);
  out.push_back(255);
  appendRepeated(out, variant.innerFrameBytes, 128);
  append(out, {255, 13, 10});

  for (int top = 0; top <= screenBottom; top += 8) {
    const int last = std::min(top + 7, screenBottom);
    const std::vector<std::uint16_t> band = display.readBlock(0, top, screenRight, last);
    const int rows = last - top + 1;
    startPass(out, variant);
    appendString(out, frameLeft);
    for (int x = 0; x <= screenRight; ++x) {
      const std::size_t word = static_cast<std::size_t>(x / 16 + 2);
      const auto mask = static_cast<std::uint16_t>(bitMask[static_cast<std::size_t>((7 - x) & 15)]);
      int byte = 0;
      for (int r = 0; r < rows; ++r) {
        std::uint16_t lit = 0;
        const std::size_t row = rowWords * static_cast<std::size_t>(r) + word;
        for (std::size_t plane = 0; plane < rowWords; plane += planeWords) {
          lit = static_cast<std::uint16_t>(lit | (band[row + plane] & mask));
        }
        if (lit != 0) byte |= 1 << (7 - r);
      }
      out.push_back(static_cast<std::uint8_t>(byte));
    }
    appendString(out, frameRight);
    append(out, {13, 10});
  }

  startPass(out, variant);
  out.push_back(variant.bottomCorner);
  appendRepeated(out, variant.innerFrameBytes, variant.bottomInner);
  out.push_back(variant.bottomCorner);
  append(out, {13, 10, esc, '2'});
  return out;
}

}  // namespace qz
