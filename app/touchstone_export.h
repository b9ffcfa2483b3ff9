// qzview --export OUT.s1p: the S11 of one feed of a NEC-2 source at each of its
// frequencies, as a Touchstone file for a matching-network tool, written whole
// through a temporary name as the pictures are. It needs no cairo.
#pragma once

#include <ostream>

#include "app/program_options.h"

namespace qz {

// Exit status 0 with the file written; 1, with a line on `errors`, when the
// source cannot be run or read, has no such feed, or the file cannot be written.
int runTouchstoneExport(const ProgramOptions& options, std::ostream& errors);

}  // namespace qz
