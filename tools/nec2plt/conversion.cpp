#include "tools/nec2plt/conversion.h"

#include <fstream>
#include <sstream>

#include "tools/nec2plt/nec2c_runner.h"
#include "tools/nec2plt/nec_deck.h"
#include "tools/nec2plt/nec_output.h"
#include "tools/nec2plt/plot_file_writer.h"

namespace qz::nec {
namespace {

std::string readFile(const std::string& path, const char* what) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ConversionError(std::string("cannot read the ") + what + " " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::string convertToPlotText(const ConversionOptions& options) {
  std::string outputText;
  std::string comment;
  std::string source = options.fromOutput;
  if (!options.fromOutput.empty()) {
    outputText = readFile(options.fromOutput, "nec2c output file");
  } else {
    const std::string deck = readFile(options.deckPath, "deck");
    comment = deckComment(deck);
    outputText = runNec2c(deckWithPatternCards(deck, options.request), options.nec2cProgram);
    source = "the output of nec2c";
  }
  std::istringstream in(outputText);
  const NecOutput output = parseNecOutput(in);
  if (!output.hasPatternTable || output.rows.empty()) {
    throw ConversionError("there are no radiation patterns in " + source);
  }
  if (!output.frequencyMhz) throw ConversionError("there is no frequency in " + source);
  if (comment.empty()) comment = output.firstComment;
  const bool freeSpace = isFreeSpace(output.environment);
  const PatternCuts cuts = extractCuts(output.rows, freeSpace, options.request);
  const PlotHeader header{options.title.value_or(comment.empty() ? "NEC-2 model" : comment),
                          groundDescription(output.environment), *output.frequencyMhz};
  return plotFileText(header, cuts, options.request.azimuthDeg);
}

}  // namespace qz::nec
