// Contour lines of a grid of values, by marching squares: the pieces of line,
// in the grid's own coordinates (column, row), where the values cross a
// level. A cell with a missing value has no piece.
#pragma once

#include <optional>
#include <vector>

namespace qz {

struct GridPoint {
  double column;
  double row;
};

struct ContourPiece {
  GridPoint from;
  GridPoint to;
};

// `values` is a list of rows of equal length.
std::vector<ContourPiece> contourPieces(const std::vector<std::vector<std::optional<double>>>& values, double level);

}  // namespace qz
