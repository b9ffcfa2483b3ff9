// The structure of a NEC model as a figure for reports: its wires in a
// parallel projection coloured by the current along them (with a colour bar
// in amperes), its patches, the ground, the axes and the marks of sources,
// loads and warned segments, from the same scene as the screen's geometry
// page.
#pragma once

#include <cstddef>
#include <string>

#include "display/structure_scene.h"
#include "exportmodel/figure_layout.h"
#include "necdata/nec_output.h"

namespace qz {

struct GeometryFigureModel {
  std::string title;
  std::string facts;  // the frequency, the ground, the view
  StructureScene scene;
  bool currentsPrinted = true;
  std::size_t warnings = 0;
};

// The figure of a run at one of its frequencies (an index of output.patterns),
// seen from `view`. Throws FigureError naming `source` when the output has no
// segmentation data.
GeometryFigureModel geometryFigureModel(const nec::NecOutput& output, std::size_t frequency, const std::string& title,
                                        ViewAngles view, const std::string& source);

// 800 x 700.
FigureSize defaultGeometryFigureSize();

}  // namespace qz
