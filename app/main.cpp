// qzview: shows the radiation pattern of an antenna from a plot file; with
// --report it prints the pattern figures of plot files instead, and with
// --export it draws a figure of them for reports or writes their data (a
// planning tool's pattern file, the pattern points, a NEC source's feed point
// as a Touchstone file).
#include <malloc.h>

#include <cstdlib>
#include <iostream>

#include "app/data_export.h"
#include "app/expand_command.h"
#include "app/export_command.h"
#include "app/headless_run.h"
#include "app/key_commands.h"
#include "app/program_option_table.h"
#include "app/program_options.h"
#include "app/report_command.h"
#include "app/touchstone_export.h"
#include "app/watch_outputs.h"
#include "app/window_presentation.h"
#include "options/option_help.h"
#include "platform/files/file_output.h"
#include "platform/files/printer_channel.h"
#include "platform/machine/key_script.h"
#include "platform/processes/ending_signals.h"
#include "platform/runtime/host_error.h"
#include "platform/text/shown_text.h"

namespace {

std::string environmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The help: the usage lines and options of the option table, then the keys of
// the command table.
const std::string& helpText() {
  static const std::string text = qz::usageLine() +
                                  "Shows the radiation pattern of an antenna from a plot file (.plt), a NEC-2 deck\n"
                                  "(.nec), a nec2c output (.out) or a maker's MSI/Planet file (.msi, .pln), in a\n"
                                  "window or headless; --report prints the pattern figures of every FILE, --export\n"
                                  "draws them for reports or writes their data. With --headless, a FILE of - is\n"
                                  "read from standard input. An analyser's Touchstone files (.s1p, .s2p) go with\n"
                                  "--report, --export --chart and --measured; --export OUT.s1p writes a NEC-2\n"
                                  "source's S11. File formats: man qzview-formats.\n"
                                  "\n" +
                                  qz::optionsHelp(qz::programOptionTable().options()) + "\n" +
                                  qz::commandKeyHelp(qz::helpWidth) +
                                  "Key script: a character stands for itself; {Enter} {Esc} {Space} {Tab}\n"
                                  "{Backspace} {F1}..{F10} {S-F1}..{S-F10} {Up} {Down} {Left} {Right} {PgUp} {PgDn}\n"
                                  "{Home} {End} {C-Left} {C-Right} {F11} {F12} {LBrace} {PrtSc} name keys, {Snap}\n"
                                  "writes a picture.\n"
                                  "\n"
                                  "Environment: DB=dbi gains in dBi; PLTLIB a second folder of plot files;\n"
                                  "QZVIEW_PRINTER the printer.\n"
                                  "Exit status: 0 ended by Esc; 1 a failure of the computer (a picture that cannot\n"
                                  "be written); 2 usage error; 3 ended with a fatal message; 4 the key script ran\n"
                                  "out at a prompt. --report, --export: 0 every file read (and written), 1 a file\n"
                                  "failed, 2 usage error.\n"
                                  "The manual: man qzview.\n";
  return text;
}

constexpr const char* programName = "qzview";

int usageError(const std::string& reason) {
  std::cerr << qz::usageErrorLine(programName, qz::escapedText(reason)) << "\n";
  return 2;
}

// An output that names one of the files read would destroy it before (or while)
// it is read: a usage error, with nothing written.
void checkOutputsAreNotInputs(const qz::ProgramOptions& options) {
  std::vector<std::string> inputs = options.files;
  if (!options.plotFile.empty()) inputs.push_back(options.plotFile);
  if (options.keysFile) inputs.push_back(*options.keysFile);
  const auto check = [&inputs](const std::string& output, const std::string& what) {
    for (const std::string& input : inputs) {
      if (qz::sameExistingFile(output, input)) throw qz::UsageError(what + " is the file " + input + "; name another");
    }
  };
  if (options.command == qz::ProgramCommand::Export) {
    for (const std::string& output : qz::exportOutputs(options.exportRequest)) check(output, "--export " + output);
  }
  if (options.command == qz::ProgramCommand::View) check(qz::printerPath(options.printer), "the printer");
}

// --export, by what the output's extension asks for.
int runExportCommand(const qz::ProgramOptions& options, const std::string& dbVariable) {
  if (options.exportRequest.touchstone) return qz::runTouchstoneExport(options, std::cerr);
  if (options.exportRequest.data) return qz::runDataExport(options, std::cerr);
  return qz::runExport(options, dbVariable, std::cerr);
}

int runCommand(const qz::ProgramOptions& options) {
  checkOutputsAreNotInputs(options);
  qz::ProgramEnvironment environment{environmentValue("DB"), environmentValue("PLTLIB"), options.plotFile};
  environment.plotFromStandardInput = options.headless && options.plotFile == "-";
  environment.nec = options.nec;
  environment.headless = options.headless;
  environment.lineImpedanceOhm = options.lineImpedanceOhm.value_or(qz::defaultLineImpedanceOhm);
  environment.watch = options.watchFile.has_value();
  switch (options.command) {
    case qz::ProgramCommand::ShowHelp: return qz::printToStandardOutput(programName, helpText());
    case qz::ProgramCommand::ShowVersion:
      return qz::printToStandardOutput(
          programName,
          qz::versionText(programName, "The screen glyphs, from Debian's fonts-pc: CC-BY-SA-4.0 (see NOTICE)."));
    case qz::ProgramCommand::Expand: return qz::runExpand(options.expandDeck, std::cout, std::cerr);
    case qz::ProgramCommand::Report:
      if (environment.watch) return qz::runWatchedReport(options, environment.dbVariable, std::cout, std::cerr);
      return qz::runReport(options, environment.dbVariable, std::cout, std::cerr);
    case qz::ProgramCommand::Export: {
      const auto exportOf = [&environment](const qz::ProgramOptions& asked) {
        return runExportCommand(asked, environment.dbVariable);
      };
      if (environment.watch) return qz::runWatchedExport(options, exportOf, std::cout, std::cerr);
      return exportOf(options);
    }
    case qz::ProgramCommand::View: break;
  }
  if (options.headless) return qz::runHeadless(options, environment);
  return qz::runInWindow(options, environment);
}

}  // namespace

// Each picture written allocates and frees about 370 KB (the frame and zlib's
// state). By default the C library hands that back to the kernel every time
// and takes it again, page faults included, which costs a tenth of a
// millisecond a picture; a megabyte kept at the top of the heap avoids it.
constexpr int heapTopPadBytes = 1 << 20;

int main(int argc, char** argv) {
  mallopt(M_TOP_PAD, heapTopPadBytes);
  qz::endOnSignals("qzview");
  try {
    return runCommand(qz::parseProgramOptions(std::vector<std::string>(argv + 1, argv + argc)));
  } catch (const qz::UsageError& error) {
    return usageError(error.what());
  } catch (const qz::KeyScriptError& error) {
    return usageError(error.what());
  } catch (const std::exception& error) {
    // A failure of the computer, not of the viewer: a picture that cannot be
    // written, a window that breaks, a key file that cannot be read.
    std::cerr << programName << ": " << qz::escapedText(error.what()) << "\n";
    return 1;
  }
}
