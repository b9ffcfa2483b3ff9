// qzview's rows of the options of a NEC-2 source's view and run, which it
// shares with nec2plt (necdata/nec_view_options.h).
#pragma once

#include <vector>

#include "app/program_options.h"
#include "options/option_table.h"

namespace qz {

std::vector<OptionRow<ProgramOptions>> necSourceRows();

}  // namespace qz
