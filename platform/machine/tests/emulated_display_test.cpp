/*
 * Checks the emulated display by drawing on it and reading back pixels, text rows, cursor, palette
 * and memory use. Most tests set a mode first, since size, pages, character cells and colours
 * depend on it, and then compare single pixels with positions worked out by hand. The tests of top
 * layers instead take an image of a whole page and compare it with an earlier image or with a
 * second display that never had a layer.
 */
#include "platform/machine/emulated_display.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "platform/machine/colour_palette.h"
#include "platform/runtime/qz_error.h"
#include "testsupport/throws.h"

namespace qz {
namespace {

// The full block of code page 437 lights every pixel of its cell, so the lit pixels show exactly
// where a cell lies.
constexpr char fullBlock = static_cast<char>(219);

// Tables below name the modes by their numbers.
DisplayMode modeNumbered(int number) {
  for (DisplayMode mode : {DisplayMode::Text, DisplayMode::Cga, DisplayMode::Hercules, DisplayMode::Ega}) {
    if (shapeOf(mode).number == number) return mode;
  }
  // A wrong number in a table ends the test with an exception of another type than QzError, so it
  // cannot pass for a mode the adapter refuses.
  throw std::invalid_argument("no such mode");
}

struct ModeCase {
  Adapter adapter;
  int mode;
  bool available;
};

// Mode 0 is the text mode and the one mode left without an adapter. A refused mode must throw
// IllegalFunctionCall, not just any error.
TEST(EmulatedDisplay, AdapterOffersItsModesAndThoseBelowIt) {
  const ModeCase cases[] = {
      {Adapter::Ega, 9, true},       {Adapter::Ega, 3, true},      {Adapter::Ega, 2, true},
      {Adapter::Hercules, 9, false}, {Adapter::Hercules, 3, true}, {Adapter::Hercules, 2, true},
      {Adapter::Cga, 9, false},      {Adapter::Cga, 3, false},     {Adapter::Cga, 2, true},
      {Adapter::None, 9, false},     {Adapter::None, 3, false},    {Adapter::None, 2, false},
      {Adapter::None, 0, true},
  };
  for (const ModeCase& c : cases) {
    EmulatedDisplay display(c.adapter);
    bool set = true;
    try {
      display.setMode(modeNumbered(c.mode), 0, 0);
    } catch (const QzError& error) {
      EXPECT_EQ(error.number(), ErrorNumber::IllegalFunctionCall);
      set = false;
    }
    EXPECT_EQ(set, c.available) << "adapter " << static_cast<int>(c.adapter) << " mode " << c.mode;
  }
}

// The second argument of setMode is the page that drawing goes to, the third the page that is
// shown.
TEST(EmulatedDisplay, ModeSizesAndPages) {
  EmulatedDisplay display(Adapter::Ega);
  display.setMode(DisplayMode::Ega, 1, 1);
  EXPECT_EQ(display.width(), 640);
  EXPECT_EQ(display.height(), 350);
  display.setMode(DisplayMode::Hercules, 1, 0);
  EXPECT_EQ(display.width(), 720);
  EXPECT_EQ(display.height(), 348);
  display.setMode(DisplayMode::Cga, 0, 0);
  EXPECT_EQ(display.height(), 200);
  // Page 1, which mode 9 accepts above, is refused in mode 2.
  EXPECT_TRUE(testing::throws<QzError>([&] { display.setMode(DisplayMode::Cga, 1, 1); }, "display page not available"));
}

// Each page must keep its own pixel while only the page numbers change. Going through mode 3 and
// back then shows that a real change of mode loses the drawing. Colour 15 is the foreground that
// mode 9 starts with.
TEST(EmulatedDisplay, SettingTheSameModeOnlySwitchesPages) {
  EmulatedDisplay display(Adapter::Ega);
  display.setMode(DisplayMode::Ega, 0, 0);
  display.setPixel(5, 5);
  display.setMode(DisplayMode::Ega, 1, 0);
  display.setPixel(6, 6);
  EXPECT_EQ(display.pixelAt(0, 5, 5), 15);
  EXPECT_EQ(display.pixelAt(1, 6, 6), 15);
  EXPECT_EQ(display.pixelAt(0, 6, 6), 0);
  EXPECT_EQ(display.visiblePage(), 0);
  display.setMode(DisplayMode::Hercules, 0, 0);
  display.setMode(DisplayMode::Ega, 0, 0);
  EXPECT_EQ(display.pixelAt(0, 5, 5), 0) << "another mode clears every page";
}

// True for an empty vector as well, so it does not by itself show that a frame has pixels; the
// test of undrawn pages compares the pixel count too.
bool allZero(const std::vector<std::uint8_t>& pixels) {
  return std::all_of(pixels.begin(), pixels.end(), [](std::uint8_t pixel) { return pixel == 0; });
}

// Clearing, taking a frame, reading a pixel and reading a block must all work on a page without
// storage and must not create any. The count of pages comes last so that it covers all of these
// calls.
TEST(EmulatedDisplay, APageNeverDrawnOnIsColourZeroAndHeldNowhere) {
  for (int number : {9, 3, 2, 0}) {
    const DisplayMode mode = modeNumbered(number);
    const DisplayModeShape& shape = shapeOf(mode);
    EmulatedDisplay display(Adapter::Ega);
    // The last page of the mode, so that the highest page number is tried as well.
    display.setMode(mode, shape.pages - 1, shape.pages - 1);
    display.clearViewport();
    const RenderedFrame frame = display.visibleFrame();
    EXPECT_EQ(frame.pixels.size(), static_cast<std::size_t>(shape.width * shape.height)) << "mode " << number;
    EXPECT_TRUE(allZero(frame.pixels)) << "mode " << number;
    EXPECT_EQ(display.pixelAt(shape.pages - 1, shape.width - 1, shape.height - 1), 0) << "mode " << number;
    const std::vector<std::uint16_t> block = display.readBlock(0, 0, shape.width - 1, shape.height - 1);
    // The first two words are the width and height of the block, which are not zero.
    EXPECT_TRUE(std::all_of(block.begin() + 2, block.end(), [](std::uint16_t word) { return word == 0; }))
        << "mode " << number;
    // The column just past the right edge: the range check has to hold even when there are no
    // pixels to read.
    EXPECT_TRUE(testing::throws<std::out_of_range>([&] { display.pixelAt(0, shape.width, shape.height - 1); },
                                                   "pixel outside the page"))
        << "mode " << number;
    EXPECT_EQ(display.pagesInMemory(), 0) << "mode " << number;
  }
}

TEST(EmulatedDisplay, OnlyThePagesDrawnOnAreHeldInMemory) {
  EmulatedDisplay display(Adapter::Ega);
  display.setMode(DisplayMode::Ega, 0, 0);
  display.drawLine(0, 0, 9, 0);
  EXPECT_EQ(display.pagesInMemory(), 1);
  display.setMode(DisplayMode::Ega, 1, 0);
  EXPECT_EQ(display.pagesInMemory(), 1) << "switching pages draws nothing";
  EXPECT_EQ(display.pixelAt(1, 5, 0), 0);
  display.locate(1, 1);
  display.print("x");
  EXPECT_EQ(display.pagesInMemory(), 2);
  EXPECT_EQ(display.pixelAt(0, 5, 0), 15) << "the first page keeps its line";
  display.setMode(DisplayMode::Hercules, 0, 0);
  EXPECT_EQ(display.pagesInMemory(), 0) << "another mode clears every page";
  display.setMode(DisplayMode::Ega, 0, 0);
  EXPECT_EQ(display.pixelAt(0, 5, 0), 0);
  EXPECT_TRUE(allZero(display.visibleFrame().pixels));
}

// In text mode the background colour is written into the pixels, unlike in mode 9, where it
// changes what colour 0 looks like. The line end on row 25 scrolls the page by one row, and only
// the row that comes in takes colour 1; the top of the page stays 0 until the clear.
TEST(EmulatedDisplay, ClearingAndScrollingInTextModeFillWithTheBackground) {
  EmulatedDisplay display(Adapter::Ega);
  display.setMode(DisplayMode::Text, 0, 0);
  display.setBackground(1);
  display.locate(25, 1);
  display.lineEnd();
  EXPECT_EQ(display.pixelAt(0, 0, 349), 1) << "the row a scroll brings in";
  EXPECT_EQ(display.pixelAt(0, 0, 0), 0);
  display.clearViewport();
  const RenderedFrame frame = display.visibleFrame();
  EXPECT_TRUE(std::all_of(frame.pixels.begin(), frame.pixels.end(), [](std::uint8_t pixel) { return pixel == 1; }));
}

// Coordinates count from the viewport's corner and both corners belong to it: (2, 2) lands on the
// last pixel (12, 22), while x = 3 and x = -1 would land on columns 13 and 9, just outside.
TEST(EmulatedDisplay, ViewportIsOriginAndInclusiveClip) {
  EmulatedDisplay display(Adapter::Ega);
  display.setMode(DisplayMode::Ega, 0, 0);
  display.setViewport({10, 20, 12, 22});
  display.setPixel(0, 0);
  display.setPixel(2, 2);
  display.setPixel(3, 0);
  display.setPixel(-1, 0);
  EXPECT_EQ(display.pixelAt(0, 10, 20), 15);
  EXPECT_EQ(display.pixelAt(0, 12, 22), 15);
  EXPECT_EQ(display.pixelAt(0, 13, 20), 0);
  EXPECT_EQ(display.pixelAt(0, 9, 20), 0);
}

TEST(EmulatedDisplay, LineIsClippedToTheViewport) {
  EmulatedDisplay display(Adapter::Ega);
  display.setMode(DisplayMode::Ega, 0, 0);
  display.setViewport({10, 10, 19, 19});
  // Relative to the viewport, this is row 13 from column 5 to column 40, of which columns 10 to 19
  // remain.
  display.drawLine(-5, 3, 30, 3);
  int lit = 0;
  for (int x = 0; x < 640; ++x) lit += display.pixelAt(0, x, 13) != 0;
  EXPECT_EQ(lit, 10);
  EXPECT_EQ(display.pixelAt(0, 10, 13), 15);
  EXPECT_EQ(display.pixelAt(0, 19, 13), 15);
}

// Row and column count from 1 as locate takes them; the rest is the expected cell in pixels,
// counting from 0.
struct CellCase {
  int mode;
  int row;
  int column;
  int left, top, width, height;
};

// A cell starts at (column - 1) times its width and (row - 1) times its height. Column 80 of mode
// 3 starts at 79 * 9 = 711 and row 25 at 24 * 14 = 336, which leaves 12 of the 348 pixel rows. The
// cases in the bottom right corner also fail if printing there scrolls the page.
TEST(EmulatedDisplay, CharacterCellsOfEachMode) {
  const CellCase cases[] = {
      {9, 2, 3, 16, 14, 8, 14},     {3, 2, 3, 18, 14, 9, 14},
      {3, 25, 80, 711, 336, 9, 12},  // row 25 loses two pixel rows
      {2, 25, 80, 632, 192, 8, 8},  {0, 1, 1, 0, 0, 8, 14},
  };
  for (const CellCase& c : cases) {
    EmulatedDisplay display(Adapter::Ega);
    display.setMode(modeNumbered(c.mode), 0, 0);
    display.locate(c.row, c.column);
    display.print(std::string(1, fullBlock));
    int lit = 0;
    for (int y = 0; y < display.height(); ++y) {
      for (int x = 0; x < display.width(); ++x) {
        const bool inCell = x >= c.left && x < c.left + c.width && y >= c.top && y < c.top + c.height;
        const bool on = display.pixelAt(0, x, y) != 0;
        if (on) ++lit;
        if (on != inCell) {
          ADD_FAILURE() << "mode " << c.mode << " pixel " << x << "," << y;
          // Stops at the first wrong pixel, since a misplaced cell would otherwise report a
          // failure for each of its pixels.
          return;
        }
      }
    }
    EXPECT_EQ(lit, c.width * c.height) << "mode " << c.mode;
  }
}

// A blank has no lit pixels, so the block disappears only if printing writes the background of the
// cell too. Pixel (7, 13) is the far corner of the 8 by 14 cell.
TEST(EmulatedDisplay, PrintingRepaintsTheWholeCell) {
  EmulatedDisplay display(Adapter::Ega);
  display.setMode(DisplayMode::Ega, 0, 0);
  display.locate(1, 1);
  display.print(std::string(1, fullBlock));
  display.setForeground(4);
  display.locate(1, 1);
  display.print(" ");
  EXPECT_EQ(display.pixelAt(0, 0, 0), 0);
  display.locate(1, 1);
  display.print(std::string(1, fullBlock));
  EXPECT_EQ(display.pixelAt(0, 7, 13), 4);
}

// Pixel (0, 14) is the first of row 2, and pixel (8, 14) belongs to the next cell, which was not
// printed and keeps colour 0.
TEST(EmulatedDisplay, TextModeCellsKeepTheirBackground) {
  EmulatedDisplay display(Adapter::None);
  display.setMode(DisplayMode::Text, 0, 0);
  display.setForeground(0);
  display.setBackground(7);
  display.locate(2, 1);
  display.print(" ");
  EXPECT_EQ(display.pixelAt(0, 0, 14), 7);
  EXPECT_EQ(display.pixelAt(0, 8, 14), 0);
}

// Column 81 means that the row is full and the wrap is still due. Of the 81 characters printed
// next, 80 fill row 4 and the last one wraps to row 5, which leaves the cursor in column 2.
TEST(EmulatedDisplay, WrapWaitsPastColumn80) {
  EmulatedDisplay display(Adapter::Ega);
  display.setMode(DisplayMode::Ega, 0, 0);
  display.locate(3, 1);
  display.print(std::string(80, 'x'));
  EXPECT_EQ(display.cursorRow(), 3);
  EXPECT_EQ(display.cursorColumn(), 81);
  display.lineEnd();
  EXPECT_EQ(display.cursorRow(), 4) << "a line end after column 80 moves one row only";
  EXPECT_EQ(display.cursorColumn(), 1);
  display.print(std::string(81, 'y'));
  EXPECT_EQ(display.cursorRow(), 5);
  EXPECT_EQ(display.cursorColumn(), 2);
}

TEST(EmulatedDisplay, ScrollOnlyWhenMovingBelowRow25) {
  EmulatedDisplay display(Adapter::Ega);
  display.setMode(DisplayMode::Ega, 0, 0);
  display.locate(1, 1);
  display.print("top");
  display.locate(25, 1);
  display.print(std::string(80, 'z'));
  EXPECT_EQ(display.textOf(0).rowText(1), "top") << "text ending in column 80 of row 25 does not scroll";
  display.lineEnd();
  EXPECT_EQ(display.textOf(0).rowText(1), "");
  // Row 24, not 23: the due wrap and the line end together scroll by one row.
  EXPECT_EQ(display.textOf(0).rowText(24), std::string(80, 'z'));
  EXPECT_EQ(display.textOf(0).rowText(25), "");
  EXPECT_EQ(display.cursorRow(), 25);
}

TEST(EmulatedDisplay, ClearForgetsTextAndPixels) {
  EmulatedDisplay display(Adapter::Ega);
  display.setMode(DisplayMode::Ega, 0, 0);
  display.locate(5, 5);
  display.print("abc");
  display.clearViewport();
  EXPECT_EQ(display.textOf(0).rowText(5), "");
  // This pixel lies in the cell of the "a", which spans columns 32 to 39 and pixel rows 56 to 69.
  EXPECT_EQ(display.pixelAt(0, 33, 66), 0);
}

// In mode 9 the background number replaces the first palette entry and leaves the others alone.
// Mode 3 has just two colours.
TEST(EmulatedDisplay, BackgroundNumberRecoloursColourZero) {
  EmulatedDisplay display(Adapter::Ega);
  display.setMode(DisplayMode::Ega, 0, 0);
  display.setBackground(1);
  const RenderedFrame frame = display.visibleFrame();
  ASSERT_EQ(frame.palette.size(), 16u);
  EXPECT_EQ(frame.palette[0], egaColours[1]);
  EXPECT_EQ(frame.palette[15], egaColours[15]);
  display.setMode(DisplayMode::Hercules, 0, 0);
  EXPECT_EQ(display.visibleFrame().palette.size(), 2u);
}

// After width and height, each pixel row holds its four planes one after the other. 640 pixels are
// 80 bytes or 40 words a plane, so a row takes 160 words and the block 2 + 8 * 160 = 1282. The
// first byte of a pair is the low byte of its word, which is why pixel 0 shows as 0x0080 and pixel
// 9 as 0x4000.
TEST(EmulatedDisplay, BlockReadLayoutOfFourPlanes) {
  EmulatedDisplay display(Adapter::Ega);
  display.setMode(DisplayMode::Ega, 0, 0);
  display.setForeground(5);  // planes 0 and 2
  display.setPixel(0, 1);
  display.setForeground(8);  // plane 3
  display.setPixel(9, 1);
  const auto block = display.readBlock(0, 0, 639, 7);
  ASSERT_EQ(block.size(), 1282u);
  EXPECT_EQ(block[0], 640);
  EXPECT_EQ(block[1], 8);
  const std::size_t row1 = 2 + 160;
  EXPECT_EQ(block[row1 + 0], 0x0080);    // plane 0, byte 0, bit 7
  EXPECT_EQ(block[row1 + 80], 0x0080);   // plane 2
  EXPECT_EQ(block[row1 + 40], 0);        // plane 1
  EXPECT_EQ(block[row1 + 120], 0x4000);  // plane 3: pixel 9 is bit 6 of byte 1
}

TEST(EmulatedDisplay, BlockReadLayoutOfOnePlane) {
  EmulatedDisplay display(Adapter::Hercules);
  display.setMode(DisplayMode::Hercules, 0, 0);
  display.setPixel(719, 3);
  const auto block = display.readBlock(0, 0, 719, 7);
  EXPECT_EQ(block[0], 720);
  // A row of 720 pixels takes 90 bytes or 45 words, and pixel 719 is the lowest bit of its last
  // byte.
  EXPECT_EQ(block[2 + 45 * 3 + 44], 0x0100);  // byte 89 is the high byte of word 44
}

// A page's pixels and text, to compare whole pages.
struct PageImage {
  std::vector<std::uint8_t> pixels;
  std::vector<std::string> rows;
  bool operator==(const PageImage&) const = default;
};

// Goes through pixelAt rather than visibleFrame, so it can also take a page that is not shown.
PageImage imageOf(const EmulatedDisplay& display, int page) {
  PageImage image;
  for (int y = 0; y < display.height(); ++y) {
    for (int x = 0; x < display.width(); ++x) image.pixels.push_back(display.pixelAt(page, x, y));
  }
  for (int row = 1; row <= textRows; ++row) image.rows.push_back(display.textOf(page).rowText(row));
  return image;
}

// Leaves a line and the text "under" for a layer to cover, and leaves the foreground at 3, which
// later drawing takes over.
void drawSomething(EmulatedDisplay& display) {
  display.setForeground(3);
  display.drawLine(0, 0, 300, 200);
  display.locate(3, 4);
  display.print("under");
}

TEST(EmulatedDisplay, RemovingATopLayerGivesThePageBackExactly) {
  for (DisplayMode mode : {DisplayMode::Ega, DisplayMode::Hercules, DisplayMode::Cga}) {
    EmulatedDisplay display(Adapter::Ega);
    display.setMode(mode, 0, 0);
    drawSomething(display);
    const PageImage before = imageOf(display, 0);
    // Viewport, foreground and cursor are set just before the layer begins, to values the layer
    // then changes, so the checks after endTopLayer show that it puts them back.
    display.setViewport({10, 10, 400, 190});
    display.setForeground(1);
    display.locate(7, 7);
    display.beginTopLayer();
    display.setForeground(5);
    display.resetViewport();
    display.drawLine(0, 100, 600, 0, 0xF0F0);
    display.locate(3, 2);
    display.print("over and over");  // covers the text below and itself
    // The layer now covers its own text. Removing it has to bring back what was there before the
    // layer, not what this second print replaced.
    display.locate(3, 2);
    display.print("again");
    display.endTopLayer();
    // "again" replaces the first five characters of "over and over", including the blank, and
    // column 1 stays empty. "under" in columns 4 to 8 is hidden completely.
    EXPECT_EQ(display.textOf(0).rowText(3), " againand over") << shapeOf(mode).number;
    EXPECT_EQ(display.viewport(), (PixelRect{10, 10, 400, 190}));
    EXPECT_EQ(display.foreground(), 1);
    EXPECT_EQ(display.cursorRow(), 7);
    EXPECT_EQ(display.cursorColumn(), 7);
    EXPECT_TRUE(display.hasTopLayer(0));
    display.removeTopLayer(0);
    EXPECT_FALSE(display.hasTopLayer(0));
    EXPECT_TRUE(imageOf(display, 0) == before) << "mode " << shapeOf(mode).number;
  }
}

TEST(EmulatedDisplay, OtherDrawingTakesTheTopLayerOffFirst) {
  // Each way of drawing on the page, after a layer over the same place.
  const std::function<void(EmulatedDisplay&)> draws[] = {
      [](EmulatedDisplay& d) { d.setPixel(5, 5); },
      [](EmulatedDisplay& d) { d.drawLine(0, 5, 20, 5); },
      [](EmulatedDisplay& d) {
        d.locate(1, 1);
        d.print("x");
      },
      [](EmulatedDisplay& d) { d.clearViewport(); },
  };
  for (std::size_t i = 0; i < std::size(draws); ++i) {
    EmulatedDisplay display(Adapter::Ega);
    display.setMode(DisplayMode::Ega, 0, 0);
    drawSomething(display);
    // The same drawing without a layer, as the picture to expect.
    EmulatedDisplay expected(Adapter::Ega);
    expected.setMode(DisplayMode::Ega, 0, 0);
    drawSomething(expected);
    draws[i](expected);
    display.beginTopLayer();
    display.setForeground(9);
    display.drawLine(0, 0, 639, 20);
    display.locate(1, 1);
    display.print("layer");
    display.endTopLayer();
    // Has to draw with the foreground 3 that drawSomething left. If the layer's colour 9 stayed in
    // force, the pixel, line and text cases would differ from the expected picture.
    draws[i](display);
    EXPECT_FALSE(display.hasTopLayer(0)) << "draw " << i;
    EXPECT_TRUE(imageOf(display, 0) == imageOf(expected, 0)) << "draw " << i;
  }
}

// A layer goes on the page being drawn on when it begins, here page 1 while page 0 is shown.
// Drawing on page 0 must not take it off, but a change of mode drops it along with the pages.
TEST(EmulatedDisplay, ATopLayerBelongsToItsPage) {
  EmulatedDisplay display(Adapter::Ega);
  display.setMode(DisplayMode::Ega, 1, 0);
  drawSomething(display);
  const PageImage before = imageOf(display, 1);
  display.beginTopLayer();
  display.setPixel(1, 1);
  display.endTopLayer();
  display.setMode(DisplayMode::Ega, 0, 0);
  display.setPixel(1, 1);  // the other page: the layer stays
  EXPECT_TRUE(display.hasTopLayer(1));
  display.removeTopLayer(1);
  EXPECT_TRUE(imageOf(display, 1) == before);
  display.setMode(DisplayMode::Ega, 1, 1);
  display.beginTopLayer();
  display.setPixel(2, 2);
  display.endTopLayer();
  display.setMode(DisplayMode::Cga, 0, 0);
  EXPECT_FALSE(display.hasTopLayer(0));
  // Asking about page 1 must simply answer false, although mode 2 does not let that page be set.
  EXPECT_FALSE(display.hasTopLayer(1));
}

// The style is used from its highest bit, one bit a pixel, and starts again after 16. 0xF0F0
// therefore gives four pixels on and four off, and 40 pixels run through it two and a half times.
TEST(EmulatedDisplay, LineStyleSetsThePixelsOfItsBits) {
  EmulatedDisplay display(Adapter::Ega);
  display.setMode(DisplayMode::Ega, 0, 0);
  display.drawLine(0, 0, 39, 0, 0xF0F0);
  std::string set;
  for (int x = 0; x < 40; ++x) set += display.pixelAt(0, x, 0) ? '#' : '.';
  EXPECT_EQ(set, "####....####....####....####....####....");
  display.drawLine(0, 1, 3, 1, EmulatedDisplay::solidLine);
  EXPECT_EQ(display.pixelAt(0, 3, 1), 15);
}

}  // namespace
}  // namespace qz
