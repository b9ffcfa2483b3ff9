// The marks a figure can carry over its plot drawn: markers at angles of the
// cut (--marker, exportmodel/figure_markers.h), each with a label of every
// trace's gain there, and ticks at each trace's peak and -3 dB edges
// (--beam-edges), with their angles.
#pragma once

#include "export/figure_canvas.h"
#include "exportmodel/figure_layout.h"
#include "exportmodel/figure_model.h"

namespace qz {

// The marks over a polar plot's unit circle, or over a rectangular plot's frame
// with the page's world window.
void drawPolarMarks(const FigureCanvas& canvas, const FigureModel& model, const PolarFrame& frame);
void drawRectangularMarks(const FigureCanvas& canvas, const FigureModel& model, const Box& frame,
                          const PlotWindow& window);

}  // namespace qz
