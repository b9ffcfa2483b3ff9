/*
 * Runs the one NEC source named on the command line, turns its figures into Touchstone data for
 * the feed asked for and writes them out. Each stage needs the one before it, and a failure
 * handled here prints one line and returns 1.
 */
#include "app/touchstone_export.h"

#include "analysis/model_touchstone.h"
#include "app/nec_report.h"
#include "platform/files/file_output.h"
#include "platform/text/shown_text.h"
#include "touchstone/touchstone_writer.h"

namespace qz {

// options.files must hold at least one name, as front() on an empty vector is undefined.
int runTouchstoneExport(const ProgramOptions& options, std::ostream& errors) {
  const std::string& name = options.files.front();
  const std::string& path = options.exportRequest.outputPath;
  // Every frequency of the run, unless --frequency names one.
  const NecViewOptions view{options.nec, !options.nec.frequencyMhz};
  const FileFigures run = necFileFigures(name, view, gainUnitFor(""), options.lineImpedanceOhm, errors);
  if (run.failed()) {
    errors << "qzview: " << escapedText(necFailureText(name, *run.error)) << "\n";
    return 1;
  }
  // The line: --z0, else the deck's Z0 card, else 50 ohms.
  const LineImpedance line{run.lineImpedanceOhm, run.lineImpedanceOrigin};
  // The data is built and formatted before writeOutputFile is entered, so a missing feed leaves
  // the output path untouched.
  try {
    const touchstone::TouchstoneData data = modelTouchstone(run, line, options.exportRequest.sourceNumber);
    writeOutputFile(path, touchstone::formatTouchstone(data));
  } catch (const ModelTouchstoneError& error) {
    errors << "qzview: " << escapedText(error.what()) << "\n";
    return 1;
  } catch (const FileWriteError& error) {
    errors << "qzview: " << escapedText(error.what()) << "\n";
    return 1;
  }
  return 0;
}

}  // namespace qz
