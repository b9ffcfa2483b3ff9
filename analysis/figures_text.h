// The figures as text for people: one block per file, gains to 0.01 dB and angles
// to 0.1 degree, blocks apart by an empty line.
#pragma once

#include <string>
#include <vector>

#include "analysis/file_figures.h"

namespace qz {

std::string formatText(const std::vector<FileFigures>& files);

}  // namespace qz
