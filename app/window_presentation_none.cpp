// Builds without SDL2 have no window.
#include "app/window_presentation.h"

namespace qz {

int runInWindow(const ProgramOptions& options, const ProgramEnvironment& environment) {
  return runWithoutDisplay(options, environment, "this qzview was built without a window");
}

}  // namespace qz
