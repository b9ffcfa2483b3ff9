// The table of pattern figures under a figure's plot (--figures): a row for each
// trace with its line, its title and the figures of the cut shown, as the
// pattern figures library computes them.
#pragma once

#include "export/figure_canvas.h"
#include "exportmodel/figure_layout.h"
#include "exportmodel/figure_model.h"
#include "exportmodel/figure_table_cells.h"

namespace qz {

void drawFigureTable(const FigureCanvas& canvas, const FigureModel& model, const Box& box);

}  // namespace qz
