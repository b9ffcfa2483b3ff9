// A plot file named on the command line of --report or --export, read as the
// viewer reads one: a regular file (or "-", standard input) through the
// program's own reader, never more than the reader's bound.
#pragma once

#include <stdexcept>
#include <string>

#include "plotdata/antenna_plot.h"
#include "plotdata/gain_unit.h"

namespace qz {

// The file could not be read; what() is the message the viewer would show for
// it ("File not found", "Error in plot file", ...), cause() what the system said
// where it said something ("is a directory", "Permission denied"), else empty.
class UnreadablePlotFile : public std::runtime_error {
 public:
  explicit UnreadablePlotFile(const std::string& message, std::string cause = {})
      : std::runtime_error(message), cause_(std::move(cause)) {}
  const std::string& cause() const { return cause_; }
  // The message with its cause, for a line on standard error:
  // "File not found (is a directory)".
  std::string withCause() const { return cause_.empty() ? what() : std::string(what()) + " (" + cause_ + ")"; }

 private:
  std::string cause_;
};

AntennaPlot readNamedPlotFile(const std::string& name, const GainUnit& unit);

}  // namespace qz
