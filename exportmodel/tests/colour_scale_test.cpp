// What the figures that show a quantity by colour are made of: the contour
// lines of a small grid and the colour scale's ends.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "exportmodel/colour_scale.h"
#include "exportmodel/contour_lines.h"
#include "exportmodel/tests/model_fixture.h"

namespace qz {
namespace {

using Grid = std::vector<std::vector<std::optional<double>>>;

// A grid given row by row, and the number of line pieces expected at the level over all its cells.
struct ContourCase {
  const char* what;
  Grid grid;
  double level;
  std::size_t pieces;
};

TEST(ContourLines, PiecesWhereTheLevelIsCrossed) {
  // A cell lies between four neighbouring values, so 3 x 3 values make four cells. Each holds the
  // hill's centre as one corner and gives one piece; dropping a corner value loses one cell. In
  // the saddle the high corners face each other diagonally, so the level crosses all four sides
  // and needs two pieces.
  const ContourCase cases[] = {
      {"a hill: a ring through four cells", {{0, 0, 0}, {0, 2, 0}, {0, 0, 0}}, 1, 4},
      {"a level above everything", {{0, 0}, {0, 0}}, 1, 0},
      {"a missing corner leaves its cell out", {{0, 0, 0}, {0, 2, 0}, {0, 0, std::nullopt}}, 1, 3},
      {"a saddle: two pieces in one cell", {{2, 0}, {0, 2}}, 1, 2},
      {"a step along a column", {{0, 2}, {0, 2}, {0, 2}}, 1, 2},
  };
  for (const ContourCase& c : cases) EXPECT_EQ(contourPieces(c.grid, c.level).size(), c.pieces) << c.what;
  const std::vector<ContourPiece> step = contourPieces({{0, 2}, {0, 2}}, 1);
  ASSERT_EQ(step.size(), 1u);
  EXPECT_DOUBLE_EQ(step[0].from.column, 0.5) << "half-way between 0 and 2";
}

// Fractions outside 0 to 1 take the colour of the nearer end.
TEST(ColourScale, DarkBlueToYellowHeldAtTheEnds) {
  EXPECT_TRUE(testing::near(0x440154, scaleColour(0), 1));
  EXPECT_TRUE(testing::near(0xFDE725, scaleColour(1), 1));
  EXPECT_TRUE(testing::near(0x440154, scaleColour(-3), 1));
  EXPECT_TRUE(testing::near(0xFDE725, scaleColour(7), 1));
}

}  // namespace
}  // namespace qz
