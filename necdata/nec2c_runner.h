// Runs nec2c on a deck, directly with an argument list (never through a shell),
// in a scratch directory of its own that goes on every way out, and reads its
// output. While nec2c runs, SIGINT, SIGTERM and SIGHUP reach it too (and then end
// the calling program as they would), and a long run says every few seconds how
// far it is, or a watcher is told it as it goes and may stop the run.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>

#include "necdata/nec2c_progress.h"
#include "necdata/nec_output.h"

namespace qz::nec {

struct Nec2cRun {
  std::string program = "nec2c";
  std::ostream* progress = nullptr;  // where the progress lines go; standard error if none
  int frequencyCount = 0;            // the frequencies the deck computes, when known
  std::string caller = "nec2plt";    // names the scratch directory and begins the progress lines
  int jobs = 0;                      // nec2c processes a sweep runs as at most; 0: one an online processor
  // When set, called every few milliseconds while nec2c runs, with how far it
  // has come (looked at every tenth of a second) and the milliseconds since it
  // started, in place of the progress lines; false stops the run: nec2c is
  // killed, the scratch directory removed, and RunCancelled thrown.
  std::function<bool(const Nec2cProgress&, long)> watch = {};
};

class RunCancelled : public ConversionError {
 public:
  RunCancelled() : ConversionError("the run of nec2c was cancelled") {}
};

// Throws ConversionError with nec2c's own reason when it rejects the deck (or the
// signal that killed it), and names the package to install when nec2c is missing.
NecOutput runNec2c(const std::string& deck, const Nec2cRun& run = {});

// One of several runs going on at once (nec2c_jobs.h): as runNec2c, but the
// caller takes the signals, and stops the run through run.watch.
NecOutput runNec2cOfSeveral(const std::string& deck, const Nec2cRun& run);

}  // namespace qz::nec
