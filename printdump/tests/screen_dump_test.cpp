/*
 * Checks the dump byte for byte against streams built by hand, and single image bytes against
 * pixels set beforehand. Page holds a display in the wanted mode and dumps it; imageByte then
 * finds the byte of a column in a band, so a test can name a pixel by place. The layout numbers
 * are written out again here instead of being taken from the code under test, so a change to the
 * layout must be made in both.
 */
#include "printdump/screen_dump.h"

#include <gtest/gtest.h>

#include "printdump/printer_tables.h"

namespace qz {
namespace {

using Bytes = std::vector<std::uint8_t>;

void add(Bytes& out, std::initializer_list<int> bytes) {
  for (int b : bytes) out.push_back(static_cast<std::uint8_t>(b));
}
void repeat(Bytes& out, int count, int byte) {
  out.insert(out.end(), static_cast<std::size_t>(count), static_cast<std::uint8_t>(byte));
}

// The stream of a blank page, written out from the printer's point of view.
Bytes blankStream(int margin, int countLow, int inner, int corner, int bottomInner, int imageBytes) {
  Bytes out;
  add(out, {27, 51, 24, 27, 33, 0});
  repeat(out, margin, 32);
  add(out, {27, 76, countLow, 2, 255});
  repeat(out, inner, 128);
  add(out, {255, 13, 10});
  for (int band = 0; band < 44; ++band) {
    repeat(out, margin, 32);
    add(out, {27, 76, countLow, 2, 255});
    // The 17 blank columns on each side stand between the frame line and the image; with the two
    // 255 bytes they make up the announced count.
    repeat(out, 17 + imageBytes + 17, 0);
    add(out, {255, 13, 10});
  }
  repeat(out, margin, 32);
  add(out, {27, 76, countLow, 2, corner});
  repeat(out, inner, bottomInner);
  add(out, {corner, 13, 10, 27, 50});
  return out;
}

struct Page {
  explicit Page(DisplayMode mode) {
    display.setMode(mode, 0, 0);
    right = display.width() - 1;
    bottom = display.height() - 1;
  }
  Bytes dump() { return screenDumpStream(display, *display.mode()); }
  EmulatedDisplay display{Adapter::Ega};
  int right, bottom;
};

// Offset of the image byte for column x in band `band` of a stream.
std::size_t imageByte(int margin, int inner, int imageBytes, int band, int x) {
  const std::size_t header = 6;
  // Margin, four header bytes, left line, gap, image, gap, right line, CR LF: 694 bytes in the EGA
  // mode. Band 1, column 7 is thus at 6 + 694 + 694 + 41 = 1435.
  const std::size_t pass = static_cast<std::size_t>(margin + 4 + 1 + 17 + imageBytes + 17 + 1 + 2);
  const std::size_t top = static_cast<std::size_t>(margin + 4 + 1 + inner + 1 + 2);
  return header + top + static_cast<std::size_t>(band) * pass + static_cast<std::size_t>(margin + 4 + 1 + 17 + x);
}

TEST(PrinterTables, BitMaskAndFrames) {
  const auto mask = buildBitMask();
  EXPECT_EQ(mask[0], 1);
  EXPECT_EQ(mask[14], 16384);
  EXPECT_EQ(mask[15], -32768);
  // The zeros need the counted constructor, since a literal would end at its first zero byte.
  EXPECT_EQ(buildPrintFrameLeft(), std::string("\xff") + std::string(17, '\0'));
  EXPECT_EQ(buildPrintFrameRight(), std::string(17, '\0') + "\xff");
}

TEST(ScreenDump, BlankPageStreamsInBothModes) {
  Page ega(DisplayMode::Ega);
  EXPECT_EQ(ega.dump(), blankStream(12, 164, 674, 252, 4, 640));
  Page hercules(DisplayMode::Hercules);
  EXPECT_EQ(hercules.dump(), blankStream(8, 244, 754, 240, 16, 720));
}

TEST(ScreenDump, CornerPixelsLandInTheirByteAndBit) {
  Page hercules(DisplayMode::Hercules);
  hercules.display.setPixel(0, 0);
  hercules.display.setPixel(719, 347);
  const Bytes out = hercules.dump();
  EXPECT_EQ(out[imageByte(8, 754, 720, 0, 0)], 128);
  // Row 347 = 43 * 8 + 3, so the pixel is bit 7 - 3 = 4, value 16.
  EXPECT_EQ(out[imageByte(8, 754, 720, 43, 719)], 16);
  Page ega(DisplayMode::Ega);
  ega.display.setPixel(639, 349);
  ega.display.setPixel(7, 9);
  const Bytes egaOut = ega.dump();
  EXPECT_EQ(egaOut[imageByte(12, 674, 640, 43, 639)], 4) << "row 349 is row 5 of the last band";
  EXPECT_EQ(egaOut[imageByte(12, 674, 640, 1, 7)], 64) << "row 9 is row 1 of band 1";
}

TEST(ScreenDump, EveryColourButZeroPrints) {
  for (int colour = 0; colour < 16; ++colour) {
    // A new page for each colour, so no pixel of an earlier one remains.
    Page ega(DisplayMode::Ega);
    ega.display.setForeground(colour);
    ega.display.setPixel(100, 0);
    ega.display.setBackground(7);  // what colour 0 shows does not matter
    EXPECT_EQ(ega.dump()[imageByte(12, 674, 640, 0, 100)], colour == 0 ? 0 : 128) << colour;
  }
}

TEST(ScreenDump, LastBandLowBitsStayZero) {
  Page ega(DisplayMode::Ega);
  ega.display.setForeground(15);
  // Rows 336 to 343 fill band 42; the last band starts at 344 and has six rows here, hence the top
  // six bits, 0xFC. The Hercules page below has four, hence 0xF0.
  for (int y = 336; y < 350; ++y) ega.display.drawLine(0, y, 639, y);
  const Bytes out = ega.dump();
  for (int x = 0; x < 640; ++x) ASSERT_EQ(out[imageByte(12, 674, 640, 43, x)], 0xFC) << x;
  Page hercules(DisplayMode::Hercules);
  for (int y = 336; y < 348; ++y) hercules.display.drawLine(0, y, 719, y);
  EXPECT_EQ(hercules.dump()[imageByte(8, 754, 720, 43, 5)], 0xF0);
}

TEST(ScreenDump, ReadsTheActivePageInAbsolutePixelsAndLeavesTheViewport) {
  Page ega(DisplayMode::Ega);
  ega.display.setViewport({100, 100, 200, 200});
  ega.display.setPixel(0, 0);  // absolute (100, 100)
  const Bytes out = ega.dump();
  // Row 100 = 12 * 8 + 4: band 12, bit 3.
  EXPECT_EQ(out[imageByte(12, 674, 640, 12, 100)], 1 << (7 - 4));
  EXPECT_EQ(ega.display.viewport(), (PixelRect{100, 100, 200, 200}));
}

}  // namespace
}  // namespace qz
