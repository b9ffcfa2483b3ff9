// The heading and the legend of a figure drawn on its canvas, from the texts of
// exportmodel/figure_texts.h.
#pragma once

#include <cstddef>

#include "export/figure_canvas.h"
#include "exportmodel/figure_layout.h"
#include "exportmodel/figure_model.h"

namespace qz {

void drawHeading(const FigureCanvas& canvas, const FigureModel& model, const Box& box);
void drawLegend(const FigureCanvas& canvas, const FigureModel& model, const Box& box);

// A short sample of a trace's line in its style, from x over `length` at y.
void drawLineSample(const FigureCanvas& canvas, std::size_t index, double x, double y, double length);

}  // namespace qz
