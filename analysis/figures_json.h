// The figures as JSON for scripts: {"files": [...]}, one object per file and in it
// one object per cut, each cut on a line of its own.
#pragma once

#include <string>
#include <vector>

#include "analysis/file_figures.h"

namespace qz {

// Numbers are written in the shortest form that reads back as the same double
// (figureNumberText), null where a figure does not exist. Texts are JSON strings
// of UTF-8; a byte of a file name that is not part of well-formed UTF-8 is
// written as U+FFFD, since JSON text must be UTF-8.
std::string formatJson(const std::vector<FileFigures>& files);

}  // namespace qz
