// The figures as text for people: one block per file, gains to 0.01 dB and angles
// to 0.1 degree, blocks apart by an empty line.
#pragma once

#include <string>
#include <vector>

#include "analysis/file_figures.h"
#include "analysis/sweep_comparison.h"

namespace qz {

// The measured sweeps of --measured, where there are any, follow the files, each
// with its comparison against the models.
std::string formatText(const std::vector<FileFigures>& files, const std::vector<MeasuredFigures>& measured = {});

}  // namespace qz
