// nec2plt's whole conversion: run nec2c on a deck (or take its output file as it
// is), pick the two cuts and write the plot file.
#pragma once

#include <optional>
#include <string>

#include "tools/nec2plt/pattern_cuts.h"

namespace qz::nec {

struct ConversionOptions {
  std::string deckPath;    // a NEC-2 card deck to run, or
  std::string fromOutput;  // a nec2c output file already made
  std::string plotPath;
  std::optional<std::string> title;
  CutRequest request;
  std::string nec2cProgram = "nec2c";
};

// The plot file's text; throws ConversionError with a message for the user.
std::string convertToPlotText(const ConversionOptions& options);

}  // namespace qz::nec
