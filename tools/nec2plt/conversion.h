// nec2plt's whole conversion: run nec2c on a deck (or take its output file as it
// is), pick the frequency or frequencies, take the two cuts of each and make the
// plot file texts.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "necdata/pattern_cuts.h"
#include "necdata/plot_file_writer.h"

namespace qz::nec {

struct ConversionOptions {
  std::string deckPath;    // a NEC-2 card deck to run, or
  std::string fromOutput;  // a nec2c output file already made
  std::string plotPath;
  std::optional<std::string> title;
  CutRequest request;
  bool stepGiven = false;              // else an output's cuts take the step of its grid
  std::optional<double> frequencyMhz;  // one frequency of a sweep; else the first
  bool eachFrequency = false;          // every frequency, a plot file each
  std::string nec2cProgram = "nec2c";
  int jobs = 0;                      // nec2c processes at once; 0: one an online processor
  std::ostream* warnings = nullptr;  // where the deck reader's warnings are told, a line each
};

struct PlotText {
  double frequencyMhz;
  std::string text;
};

// The plot file texts, one, or with eachFrequency one a frequency in the order of
// the sweep; throws ConversionError with a message for the user.
std::vector<PlotText> convertToPlotTexts(const ConversionOptions& options);

// The plot file text of the one frequency the options pick.
std::string convertToPlotText(const ConversionOptions& options);

// Where --each-frequency writes a frequency: "yagi.plt" and 14.15 MHz give
// "yagi-14.150.plt" (a name without ".plt" keeps all of itself).
std::string plotPathAtFrequency(const std::string& plotPath, double frequencyMhz);

}  // namespace qz::nec
