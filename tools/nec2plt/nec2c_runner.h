// Runs nec2c on a deck, directly with an argument list (never through a shell),
// in a scratch directory of its own that goes on every way out, and reads its
// output. While nec2c runs, SIGINT, SIGTERM and SIGHUP reach it too (and then end
// nec2plt as they would), and a long run says every few seconds how far it is.
#pragma once

#include <iosfwd>
#include <string>

#include "tools/nec2plt/nec_output.h"

namespace qz::nec {

struct Nec2cRun {
  std::string program = "nec2c";
  std::ostream* progress = nullptr;  // where the progress lines go; standard error if none
  int frequencyCount = 0;            // the frequencies the deck computes, when known
};

// Throws ConversionError with nec2c's own reason when it rejects the deck (or the
// signal that killed it), and names the package to install when nec2c is missing.
NecOutput runNec2c(const std::string& deck, const Nec2cRun& run = {});

}  // namespace qz::nec
