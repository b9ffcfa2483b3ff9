// Builds without SDL2 have no window: they behave as a machine without display.
#include <iostream>

#include "headless_presentation.h"
#include "printer_channel.h"
#include "program.h"
#include "script_keyboard.h"
#include "window_presentation.h"

namespace qz {

int runInWindow(const ProgramOptions& options, const ProgramEnvironment& environment) {
  std::cerr << "qzview: no display found; use --headless to run without a window\n";
  ScriptKeyboard keyboard({});
  EmulatedDisplay display(Adapter::None);
  HeadlessPresentation presentation(options.snapDirectory);
  DevicePrinterChannel printer(printerPath(options.printer));
  Program program(display, keyboard, presentation, printer, environment);
  return program.run();
}

}  // namespace qz
