#include "tools/nec2plt/conversion.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "necdata/nec_output.h"
#include "necdata/nec_run.h"
#include "necdata/plot_file_writer.h"

namespace qz::nec {
namespace {

constexpr const char* plotExtension = ".plt";

// The patterns the options pick: the one asked for or the first, or all.
std::vector<const FrequencyPattern*> choosePatterns(const NecRun& source, const ConversionOptions& options) {
  const std::vector<FrequencyPattern>& patterns = source.output.patterns;
  const std::vector<double> frequencies = patternFrequencies(source);
  if (options.frequencyMhz) {
    const std::optional<std::size_t> found = nearestFrequency(frequencies, *options.frequencyMhz);
    if (!found) throw noPatternAt(*options.frequencyMhz, frequencies);
    return {&patterns[*found]};
  }
  if (!options.eachFrequency) return {&patterns.front()};
  std::vector<const FrequencyPattern*> all;
  for (std::size_t i = 0; i < patterns.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (frequencyText(frequencies[i]) == frequencyText(frequencies[j])) {
        throw ConversionError(source.name + " has two patterns at " + frequencyText(frequencies[i]) +
                              " MHz, which would share a plot file");
      }
    }
    all.push_back(&patterns[i]);
  }
  return all;
}

PlotText plotTextOf(const FrequencyPattern& pattern, const std::string& title, const CutRequest& request) {
  const PatternCuts cuts = extractCuts(pattern.rows, isFreeSpace(pattern.environment), request);
  const PlotHeader header{title, groundDescription(pattern.environment), *pattern.frequencyMhz};
  return {*pattern.frequencyMhz, plotFileText(header, cuts, cuts.azimuthDeg)};
}

}  // namespace

std::vector<PlotText> convertToPlotTexts(const ConversionOptions& options) {
  NecRun source;
  if (options.fromOutput.empty()) {
    source = runDeck(options.deckPath, options.request, options.frequencyMhz, options.eachFrequency,
                     Nec2cRun{options.nec2cProgram});
  } else {
    source = readNecRun(options.fromOutput);
  }
  const std::string title = plotTitle(options.title.value_or(source.comment.empty() ? "NEC-2 model" : source.comment));
  std::vector<PlotText> texts;
  for (const FrequencyPattern* pattern : choosePatterns(source, options)) {
    texts.push_back(plotTextOf(*pattern, title, options.request));
  }
  return texts;
}

std::string convertToPlotText(const ConversionOptions& options) {
  ConversionOptions one = options;
  one.eachFrequency = false;
  return convertToPlotTexts(one).front().text;
}

std::string plotPathAtFrequency(const std::string& plotPath, double frequencyMhz) {
  std::string stem = plotPath;
  const std::size_t nameStart = stem.find_last_of('/') + 1;
  const std::string extension = plotExtension;
  if (stem.size() >= nameStart + extension.size() + 1) {
    std::string end = stem.substr(stem.size() - extension.size());
    std::transform(end.begin(), end.end(), end.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (end == extension) stem.resize(stem.size() - extension.size());
  }
  return stem + "-" + frequencyText(frequencyMhz) + plotExtension;
}

}  // namespace qz::nec
