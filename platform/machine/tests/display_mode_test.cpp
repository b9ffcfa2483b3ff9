// The table of display modes: what each mode is and offers, row by row, so that
// a flag set in the wrong row fails here before it reaches a page.
#include "platform/machine/display_mode.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

TEST(DisplayModes, EachRowHoldsItsModesFacts) {
  using enum DisplayMode;
  const struct {
    DisplayMode mode;
    int number, width, height, pages, planes, firstForeground;
    bool graphics, sixteenColours, cellBackgrounds, backgroundNumber, textBackgroundKept;
    bool userColours, comparison, printable;
  } cases[] = {
      // clang-format off
      // The mode and its facts; how the adapter shows it (graphics, 16 colours,
      // cells keep their background, the background number, text keeps it);
      // what the program offers (user colours, comparison, printing).
      // mode     no. width height pages planes fg  graphics 16     cells  bg no. keeps  colours compare print
      { Text,     0,  640,  350,   1,    4,     7,  false,   true,  true,  false, false, false,  false,  false},
      { Cga,      2,  640,  200,   1,    1,     1,  true,    false, false, false, false, false,  false,  false},
      { Hercules, 3,  720,  348,   2,    1,     1,  true,    false, false, false, true,  false,  true,   true},
      { Ega,      9,  640,  350,   2,    4,     15, true,    true,  false, true,  false, true,   true,   true},
      // clang-format on
  };
  for (const auto& c : cases) {
    const DisplayModeShape& shape = shapeOf(c.mode);
    SCOPED_TRACE(c.number);
    EXPECT_EQ(shape.mode, c.mode);
    EXPECT_EQ(shape.number, c.number);
    EXPECT_EQ(shape.width, c.width);
    EXPECT_EQ(shape.height, c.height);
    EXPECT_EQ(shape.pages, c.pages);
    EXPECT_EQ(shape.planes, c.planes);
    EXPECT_EQ(shape.firstForeground, c.firstForeground);
    EXPECT_EQ(shape.graphics, c.graphics);
    EXPECT_EQ(shape.sixteenColours, c.sixteenColours);
    EXPECT_EQ(shape.cellBackgrounds, c.cellBackgrounds);
    EXPECT_EQ(shape.backgroundNumber, c.backgroundNumber);
    EXPECT_EQ(shape.textBackgroundKept, c.textBackgroundKept);
    EXPECT_EQ(shape.userColours, c.userColours);
    EXPECT_EQ(shape.comparison, c.comparison);
    EXPECT_EQ(shape.printable, c.printable);
    EXPECT_TRUE(!shape.comparison || shape.pages == 2) << "a second antenna needs the second page";
    for (const PixelRect& viewport : {shape.polarViewport, shape.rectangularViewport}) {
      EXPECT_TRUE(viewport.left >= 0 && viewport.left < viewport.right && viewport.right < shape.width);
      EXPECT_TRUE(viewport.top >= 0 && viewport.top < viewport.bottom && viewport.bottom < shape.height);
    }
  }
}

}  // namespace
}  // namespace qz
