// The window presentation: the visible page in a desktop window, keys from the
// real keyboard. Without a display every mode fails, as on a machine without a
// graphics adapter, and standard error says that --headless exists.
#pragma once

#include "program_options.h"
#include "program_state.h"

namespace qz {

int runInWindow(const ProgramOptions& options, const ProgramEnvironment& environment);
int runWithoutDisplay(const ProgramOptions& options, const ProgramEnvironment& environment);

}  // namespace qz
