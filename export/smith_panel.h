// The Smith chart panel of a chart: the unit circle of reflections with its
// circles of constant resistance and arcs of constant reactance, normalised to
// the line and labelled, the SWR 1.5, 2 and 3 circles dashed, and the locus of
// each source in its colour and dashes with a marker at each frequency, its
// first and last frequency written beside it, clear of the other labels
// (export/smith_labels.h). Points that lie beyond the rim are drawn on it, and
// a note says so.
#pragma once

#include <string>
#include <vector>

#include "export/figure_canvas.h"
#include "export/smith_labels.h"
#include "exportmodel/figure_layout.h"
#include "exportmodel/smith_model.h"

namespace qz {

// Where the unit circle of reflections lies in `box`: under the caption, with
// room around it for the labels and under it for the note.
SmithFrame smithFrameIn(const Box& box, double unit);

// The chart in the largest square of `box`, its caption over it.
void drawSmithPanel(const FigureCanvas& canvas, const std::vector<SmithLocus>& loci, const std::string& caption,
                    const Box& box);

}  // namespace qz
