// A plot file named on the command line of --report or --export, read as the
// viewer reads one: a regular file (or "-", standard input) through the
// program's own reader, never more than the reader's bound; or a maker's
// pattern file (MSI/Planet), by its name (.msi, .pln) or, where the name is not
// a plot file's (standard input, another extension), by what it holds.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "patternfiles/msi_file.h"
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

// A plot file or a maker's pattern file, with the pattern file it is.
struct NamedFile {
  AntennaPlot plot;
  std::optional<patternfiles::MsiFile> patternFile;
};
NamedFile readNamedFile(const std::string& name, const GainUnit& unit);

// A maker's pattern file at `path` read whole, and the plot of it; what() of
// the refusal is the line for the user ("File not found", "line 12: the angle
// 400 lies outside 0 to 360").
patternfiles::MsiFile readPatternFile(const std::string& path);
AntennaPlot patternFilePlot(const patternfiles::MsiFile& file, const GainUnit& unit);

}  // namespace qz
