// The window presentation: the visible page in a desktop window, keys from the
// real keyboard. Without a display every mode fails, as on a machine without a
// graphics adapter, and standard error says that --headless exists.
#pragma once

#include <string>

#include "app/program_options.h"
#include "app/program_state.h"

namespace qz {

int runInWindow(const ProgramOptions& options, const ProgramEnvironment& environment);
// The run when no window can be opened; `reason` says why, in one line.
int runWithoutDisplay(const ProgramOptions& options, const ProgramEnvironment& environment, const std::string& reason);

}  // namespace qz
