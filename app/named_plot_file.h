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
// it ("File not found", "Error in plot file", ...).
class UnreadablePlotFile : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

AntennaPlot readNamedPlotFile(const std::string& name, const GainUnit& unit);

}  // namespace qz
