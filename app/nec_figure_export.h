// qzview --export --map and --export --geometry: the figures of NEC-2 sources
// that no plot file can give, made from the run itself: the gain over the
// whole sphere of one source, and the structure of each source with its
// currents (several into a PDF, a page each).
#pragma once

#include <ostream>

#include "app/program_options.h"
#include "plotdata/gain_unit.h"

namespace qz {

// The map of the one source named, at --frequency, in --polarization, with the
// cuts where the screen puts them (or --elevation and --azimuth say). Exit
// status 0 with the picture written; 1 with a line on `errors` naming the
// source when it cannot be read or has no such pattern, or the picture cannot
// be written.
int runSphereMapExport(const ProgramOptions& options, const GainUnit& unit, std::ostream& errors);

// The structure of every source named, at --frequency, seen from --view. Exit
// status 1, nothing written, when any source cannot be read or lacks its
// segmentation data.
int runGeometryExport(const ProgramOptions& options, std::ostream& errors);

}  // namespace qz
