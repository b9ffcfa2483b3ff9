// The figures as CSV for spreadsheets: a header line and one row per cut, with the
// names of the JSON fields as columns; a file that failed to load has one row with
// only its name, the message and the kind of row. The rows of measured sweeps,
// one per frequency, follow those of the models, "measured" in the last column.
#pragma once

#include <string>
#include <vector>

#include "analysis/file_figures.h"
#include "analysis/sweep_comparison.h"

namespace qz {

// Numbers as in the JSON, an empty cell for nothing. Text cells are UTF-8 (a
// stray byte becomes U+FFFD); one that begins with =, +, -, @, a tab or a
// carriage return gets a leading apostrophe, so that a spreadsheet shows it
// rather than running it as a formula. Cells that hold a comma, a double quote
// or a line break are quoted as RFC 4180 asks; lines end in LF.
std::string formatCsv(const std::vector<FileFigures>& files, const std::vector<MeasuredFigures>& measured = {});

}  // namespace qz
