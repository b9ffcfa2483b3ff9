// qzview --report: the pattern figures of every cut of every plot file named, as
// text, JSON or CSV, without a screen. Each file is read by the viewer's own plot
// file reader; a file that cannot be read keeps its place in the report with the
// message the viewer would show for it. A Touchstone file is a measured sweep's
// entry; the files of --measured follow the entries, set against the NEC runs.
#pragma once

#include <ostream>

#include "app/program_options.h"

namespace qz {

// Exit status 0 when every file was read, 1 when any was not (a line on `errors`
// names each such file) or the report could not be written.
int runReport(const ProgramOptions& options, const std::string& dbVariable, std::ostream& out, std::ostream& errors);

}  // namespace qz
