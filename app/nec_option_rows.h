// The rows of qzview's option table for NEC-2 sources: the view of a run
// (--frequency, --elevation, --azimuth, --polarization, --step), a variable of
// a deck swept (--vary) and the plain deck on request (--expand).
#pragma once

#include <vector>

#include "app/program_options.h"
#include "options/option_table.h"

namespace qz {

std::vector<OptionRow<ProgramOptions>> necOptionRows();

}  // namespace qz
