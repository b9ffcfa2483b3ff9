// qzview --export of a data file, by the output's extension (the table of
// export/data_format.h): a planning tool's pattern file of one source (a plot
// file, a maker's pattern file, or a NEC-2 source at --frequency), or the
// pattern's own points of every source as CSV or JSON, streamed to the output.
// Nothing of a file is left behind when a source cannot be read or written.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "app/program_options.h"

namespace qz {

// Exit status 0 with the file (or SPLAT!'s pair of files) written; 1, with a
// line on `errors`, when a source cannot be read, has no pattern the format
// can hold, or the output cannot be written.
int runDataExport(const ProgramOptions& options, std::ostream& errors);

// The files an export writes: the one named, or SPLAT!'s .az and .el both.
std::vector<std::string> exportOutputs(const ExportRequest& request);

}  // namespace qz
