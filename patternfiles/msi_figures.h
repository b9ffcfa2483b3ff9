// The report's entry of a maker's pattern file: the figures of the plot the
// viewer draws of it (computed on the file's own points), the file's warnings
// and those of the cuts drawn resampled, and beside each cut the peak's
// direction in the file's own angles and what the header states of it
// (H_WIDTH, V_WIDTH, FRONT_TO_BACK).
#pragma once

#include <string>

#include "analysis/file_figures.h"
#include "patternfiles/msi_file.h"
#include "plotdata/antenna_plot.h"

namespace qz::patternfiles {

// `plot` is the plot of the file's pattern values (msiPatternValues).
FileFigures msiFileFigures(std::string name, const MsiFile& file, const AntennaPlot& plot);

}  // namespace qz::patternfiles
