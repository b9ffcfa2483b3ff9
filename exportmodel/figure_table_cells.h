// The texts of the table of pattern figures under a figure's plot (--figures):
// a row for each trace with its title, cut and frequency and the figures of the
// cut shown, as the pattern figures library computes them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "exportmodel/figure_model.h"

namespace qz {

// The columns every row starts with: the antenna, its cut and its frequency.
inline constexpr std::size_t figureTableLeadingColumns = 3;

// A cell without a value.
inline constexpr const char* figureTableEmptyCell = "\u2013";

// The header and the rows of texts, a column for each figure; the take-off
// angle only when some trace has one.
std::vector<std::vector<std::string>> figureTableCells(const FigureModel& model);

}  // namespace qz
