// Runs the program in a desktop window.
#include "printer_channel.h"
#include "program.h"
#include "sdl_window.h"
#include "window_presentation.h"

namespace qz {

int runInWindow(const ProgramOptions& options, const ProgramEnvironment& environment) {
  EmulatedDisplay display(options.adapter);
  std::unique_ptr<SdlWindow> window = SdlWindow::open(display);
  if (!window) return runWithoutDisplay(options, environment);
  DevicePrinterChannel printer(printerPath(options.printer));
  Program program(display, *window, *window, printer, environment);
  return program.run();
}

}  // namespace qz
