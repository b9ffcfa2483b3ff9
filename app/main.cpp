// qzview: shows the radiation pattern of an antenna from a plot file.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "app/program.h"
#include "app/window_presentation.h"
#include "platform/host/headless_presentation.h"
#include "platform/host/printer_channel.h"
#include "platform/host/program_options.h"
#include "platform/machine/key_script.h"
#include "platform/machine/script_keyboard.h"

namespace {

std::string environmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

constexpr const char* helpText =
    "Shows the radiation pattern of an antenna from a plot file (.plt).\n"
    "\n"
    "  --headless            keep the screen in memory; keys come from --keys or --keys-file\n"
    "  --adapter NAME        best adapter of the emulated machine: ega (default), hercules, cga, none\n"
    "  --keys TEXT           key script, e.g. \"P{Enter}{Snap}{Esc}\"\n"
    "  --keys-file FILE      key script read from a file\n"
    "  --snap-dir DIR        write pictures (snap-NN.png, final.png and .txt dumps) into DIR\n"
    "  --printer PATH        destination of screen prints (else $QZVIEW_PRINTER, else qzview.prn)\n"
    "\n"
    "Keys: Enter azimuth/elevation, P polar/rectangular, L log/linear, Y cutoff, A another antenna,\n"
    "C comparison, N normalise, Space switch antennas, 1-6 colours, S save colours, F1 help,\n"
    "Shift+F10 or Shift+PrtSc (Shift+Pause) print, Esc exit.\n";

std::vector<qz::ScriptToken> scriptFrom(const qz::ProgramOptions& options) {
  if (options.keys) return qz::parseKeyScript(*options.keys);
  if (options.keysFile) {
    std::ifstream file(*options.keysFile, std::ios::binary);
    if (!file) throw qz::UsageError("cannot read key file " + *options.keysFile);
    std::ostringstream text;
    text << file.rdbuf();
    return qz::parseKeyScript(text.str());
  }
  return {};
}

int runHeadless(const qz::ProgramOptions& options, const qz::ProgramEnvironment& environment) {
  qz::ScriptKeyboard keyboard(scriptFrom(options));
  qz::EmulatedDisplay display(options.adapter);
  qz::HeadlessPresentation presentation(options.snapDirectory);
  keyboard.setSnapHandler([&] { presentation.snapshot(display); });
  qz::DevicePrinterChannel printer(qz::printerPath(options.printer));
  qz::Program program(display, keyboard, presentation, printer, environment);
  return program.run();
}

}  // namespace

int main(int argc, char** argv) {
  qz::ProgramOptions options;
  try {
    options = qz::parseProgramOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (options.showHelp) {
      std::cout << qz::usageLine << "\n\n" << helpText;
      return 0;
    }
    if (options.showVersion) {
      std::cout << "qzview 3.20\n";
      return 0;
    }
    const qz::ProgramEnvironment environment{environmentValue("DB"), environmentValue("PLTLIB"), options.plotFile};
    if (options.headless) return runHeadless(options, environment);
    return qz::runInWindow(options, environment);
  } catch (const std::invalid_argument& error) {
    // One line: what was wrong, with the usage.
    std::cerr << qz::usageLine << "  (" << error.what() << ")\n";
    return 2;
  } catch (const std::exception& error) {
    std::cerr << "qzview: " << error.what() << "\n";
    return 1;
  }
}
