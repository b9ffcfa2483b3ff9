#include "app/headless_run.h"

#include "app/program.h"
#include "platform/host/file_input.h"
#include "platform/host/headless_presentation.h"
#include "platform/host/printer_channel.h"
#include "platform/machine/script_keyboard.h"

namespace qz {

std::vector<ScriptToken> keyScriptOf(const ProgramOptions& options) {
  if (options.keys) {
    if (options.keys->size() > maxKeyScriptBytes) throw UsageError("the key script is larger than 1 MiB");
    return parseKeyScript(*options.keys);
  }
  if (!options.keysFile) return {};
  try {
    return parseKeyScript(readWholeFile(*options.keysFile, maxKeyScriptBytes));
  } catch (const FileReadError& error) {
    throw UsageError(std::string("key file ") + error.what());
  }
}

int runHeadless(const ProgramOptions& options, const ProgramEnvironment& environment) {
  ScriptKeyboard keyboard(keyScriptOf(options));
  EmulatedDisplay display(options.adapter);
  HeadlessPresentation presentation(options.snapDirectory, options.snapAspect);
  keyboard.setSnapHandler([&] { presentation.snapshot(display); });
  DevicePrinterChannel printer(printerPath(options.printer));
  Program program(display, keyboard, presentation, printer, environment);
  return program.run();
}

}  // namespace qz
