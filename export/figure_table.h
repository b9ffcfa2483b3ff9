// The table of pattern figures under a figure's plot (--figures): a row for each
// trace with its line, its title and the figures of the cut shown, as the
// pattern figures library computes them.
#pragma once

#include <string>
#include <vector>

#include "export/figure_canvas.h"
#include "exportmodel/figure_layout.h"
#include "exportmodel/figure_model.h"

namespace qz {

// The header and the rows of texts, a column for each figure; the take-off
// angle only when some trace has one.
std::vector<std::vector<std::string>> figureTableCells(const FigureModel& model);

void drawFigureTable(const FigureCanvas& canvas, const FigureModel& model, const Box& box);

}  // namespace qz
