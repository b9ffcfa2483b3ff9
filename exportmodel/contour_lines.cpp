#include "exportmodel/contour_lines.h"

#include <array>

namespace qz {
namespace {

// Where the line crosses the edge from corner a to corner b.
GridPoint crossing(const GridPoint& a, const GridPoint& b, double va, double vb, double level) {
  const double t = (level - va) / (vb - va);
  return {a.column + (b.column - a.column) * t, a.row + (b.row - a.row) * t};
}

}  // namespace

std::vector<ContourPiece> contourPieces(const std::vector<std::vector<std::optional<double>>>& values, double level) {
  std::vector<ContourPiece> pieces;
  for (std::size_t r = 0; r + 1 < values.size(); ++r) {
    for (std::size_t c = 0; c + 1 < values[r].size() && c + 1 < values[r + 1].size(); ++c) {
      const std::optional<double> corners[4] = {values[r][c], values[r][c + 1], values[r + 1][c + 1], values[r + 1][c]};
      if (!corners[0] || !corners[1] || !corners[2] || !corners[3]) continue;
      const double v[4] = {*corners[0], *corners[1], *corners[2], *corners[3]};
      const double cd = static_cast<double>(c), rd = static_cast<double>(r);
      const std::array<GridPoint, 4> at = {{{cd, rd}, {cd + 1, rd}, {cd + 1, rd + 1}, {cd, rd + 1}}};
      // The edges (corner i to i+1) the level crosses, in order round the cell.
      std::vector<GridPoint> crossings;
      for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t j = (i + 1) % 4;
        if ((v[i] >= level) != (v[j] >= level)) crossings.push_back(crossing(at[i], at[j], v[i], v[j], level));
      }
      if (crossings.size() == 2) {
        pieces.push_back({crossings[0], crossings[1]});
      } else if (crossings.size() == 4) {
        // A saddle (crossings top, right, bottom, left): the cell's mean decides
        // which pair of opposite corners the middle joins; the lines cut off
        // the other two.
        const bool middleAbove = (v[0] + v[1] + v[2] + v[3]) / 4 >= level;
        if (middleAbove == (v[0] >= level)) {
          pieces.push_back({crossings[0], crossings[1]});
          pieces.push_back({crossings[2], crossings[3]});
        } else {
          pieces.push_back({crossings[0], crossings[3]});
          pieces.push_back({crossings[1], crossings[2]});
        }
      }
    }
  }
  return pieces;
}

}  // namespace qz
