// qzview --export: a figure of the view of one or more plot files, as SVG, PDF
// or PNG by the output's extension, without a screen. Each file is read by the
// viewer's own plot file reader, as the report reads it; the picture is made
// whole in memory and only then written, through a temporary name.
#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "app/program_options.h"

namespace qz {

// Exit status 0 with the picture written; 1, with a line on `errors` naming the
// file, when a plot file cannot be read (then nothing is written) or the
// picture cannot be drawn or written.
int runExport(const ProgramOptions& options, const std::string& dbVariable, std::ostream& errors);

// Writes the picture `render` makes whole, through a temporary name; 1 with a
// message on `errors` when it cannot be drawn or written, else 0.
int writePicture(const std::string& path, const std::function<std::string()>& render, std::ostream& errors);

}  // namespace qz
