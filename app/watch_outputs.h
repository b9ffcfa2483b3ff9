// --report and --export with --watch: the file's report (or export) once at
// start and again each time the file is saved, until a signal ends the program
// (SIGINT, SIGTERM: as without --watch, "interrupted" and the signal's status).
// Each report goes whole to standard output (JSON on one line); an export (a
// picture, a chart, a data file or a pair of them) is replaced through a
// temporary name, and a line on standard output names what was written. A
// change while nec2c runs stops the run, to run anew once the file is quiet; a
// file that is gone, or cannot be read, is told on standard error and the
// watch goes on. Standard input is never read.
#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "app/program_options.h"

namespace qz {

// Return only when standard output cannot be written: exit status 1.
int runWatchedReport(const ProgramOptions& options, const std::string& dbVariable, std::ostream& out,
                     std::ostream& errors);
// `runExport` writes the export of the options it is given, with status 0 when
// it did.
int runWatchedExport(const ProgramOptions& options, const std::function<int(const ProgramOptions&)>& runExport,
                     std::ostream& out, std::ostream& errors);

// A JSON document on one line: the line ends and the indentation after them
// taken out (a JSON string holds no line end of its own), ended by one line end.
std::string oneLineJson(const std::string& document);

}  // namespace qz
