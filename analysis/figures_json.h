// The figures as JSON for scripts: {"files": [...]}, one object per file and in it
// one object per cut, each cut on a line of its own; with measured sweeps
// {"files": [...], "measured": [...]}.
#pragma once

#include <string>
#include <vector>

#include "analysis/file_figures.h"
#include "analysis/sweep_comparison.h"

namespace qz {

// Numbers are written in the shortest form that reads back as the same double
// (figureNumberText), null where a figure does not exist. Texts are JSON strings
// of UTF-8; a byte of a file name that is not part of well-formed UTF-8 is
// written as U+FFFD, since JSON text must be UTF-8. The measured sweeps of
// --measured, where there are any, follow under "measured".
std::string formatJson(const std::vector<FileFigures>& files, const std::vector<MeasuredFigures>& measured = {});

}  // namespace qz
