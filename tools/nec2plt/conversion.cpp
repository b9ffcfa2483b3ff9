#include "tools/nec2plt/conversion.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "platform/host/file_input.h"
#include "platform/machine/code_page_437.h"
#include "tools/nec2plt/nec2c_runner.h"
#include "tools/nec2plt/nec_deck.h"
#include "tools/nec2plt/nec_output.h"
#include "tools/nec2plt/plot_file_writer.h"

namespace qz::nec {
namespace {

constexpr const char* plotExtension = ".plt";
constexpr std::size_t mostFrequenciesNamed = 20;

// nec2c prints a frequency to five significant digits; a frequency asked for
// matches one within that, and always within half of the file names' last digit.
double frequencyTolerance(double frequencyMhz) { return std::max(0.0005, std::fabs(frequencyMhz) * 5e-5); }

std::string frequencyText(double frequencyMhz) {
  char text[48];
  std::snprintf(text, sizeof text, "%.3f", frequencyMhz);
  return text;
}

// The nearest of frequencies to wanted, if one is near enough.
std::optional<std::size_t> nearestFrequency(const std::vector<double>& frequencies, double wanted) {
  std::optional<std::size_t> best;
  for (std::size_t i = 0; i < frequencies.size(); ++i) {
    const double distance = std::fabs(frequencies[i] - wanted);
    if (distance > frequencyTolerance(wanted)) continue;
    if (!best || distance < std::fabs(frequencies[*best] - wanted)) best = i;
  }
  return best;
}

ConversionError noPatternAt(double wanted, const std::vector<double>& frequencies) {
  std::string list;
  for (std::size_t i = 0; i < std::min(frequencies.size(), mostFrequenciesNamed); ++i) {
    list += (i == 0 ? "" : ", ") + frequencyText(frequencies[i]);
  }
  if (frequencies.size() > mostFrequenciesNamed) list += ", ... (" + std::to_string(frequencies.size()) + " in all)";
  return ConversionError("there is no pattern at " + decimalText(wanted) + " MHz; there are patterns at " + list +
                         " MHz");
}

std::string readDeck(const std::string& path) {
  try {
    return readWholeFile(path, largestDeckBytes);
  } catch (const FileReadError& error) {
    throw ConversionError("cannot read the deck " + path + ": " + error.message());
  }
}

// A nec2c output with where it came from and the title it suggests.
struct Source {
  NecOutput output;
  std::string name;
  std::string comment;
};

// Runs the deck at the frequencies the options pick: with a sweep, each of them
// by an FR card of its own, whose exact value then replaces nec2c's rounded one.
Source runDeck(const ConversionOptions& options) {
  const std::string deck = readDeck(options.deckPath);
  const std::vector<double> sweep = deckFrequencies(deck);
  std::vector<double> chosen = sweep;
  if (options.frequencyMhz && !sweep.empty()) {
    const std::optional<std::size_t> found = nearestFrequency(sweep, *options.frequencyMhz);
    if (!found) throw noPatternAt(*options.frequencyMhz, sweep);
    chosen = {sweep[*found]};
  } else if (!options.eachFrequency && !sweep.empty()) {
    chosen = {sweep.front()};
  }
  const std::vector<double> cards = sweep.size() > 1 ? chosen : std::vector<double>{};
  const Nec2cRun run{options.nec2cProgram, nullptr, static_cast<int>(cards.size())};
  Source source{runNec2c(deckWithPatternCards(deck, options.request, cards), run), "the output of nec2c",
                deckComment(deck)};
  std::vector<FrequencyPattern>& patterns = source.output.patterns;
  if (patterns.size() == chosen.size()) {
    for (std::size_t i = 0; i < chosen.size(); ++i) {
      const std::optional<double> printed = patterns[i].frequencyMhz;
      if (printed && std::fabs(*printed - chosen[i]) <= frequencyTolerance(chosen[i])) {
        patterns[i].frequencyMhz = chosen[i];
      }
    }
  }
  return source;
}

// The patterns the options pick: the one asked for or the first, or all.
std::vector<const FrequencyPattern*> choosePatterns(const Source& source, const ConversionOptions& options) {
  const std::vector<FrequencyPattern>& patterns = source.output.patterns;
  if (patterns.empty()) throw ConversionError("there are no radiation patterns in " + source.name);
  std::vector<double> frequencies;
  for (const FrequencyPattern& pattern : patterns) {
    if (!pattern.frequencyMhz) throw ConversionError("there is no frequency in " + source.name);
    frequencies.push_back(*pattern.frequencyMhz);
  }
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
  Source source;
  if (options.fromOutput.empty()) {
    source = runDeck(options);
  } else {
    source = {readNecOutputFile(options.fromOutput, options.fromOutput), options.fromOutput, ""};
  }
  if (source.comment.empty()) source.comment = source.output.firstComment;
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

std::string plotTitle(const std::string& utf8) {
  constexpr char endOfFileMark = '\x1A';
  std::string title = cp437FromUtf8Lossy(utf8);
  std::replace_if(title.begin(), title.end(), [](char c) { return c == '\r' || c == '\n' || c == endOfFileMark; }, '?');
  return title;
}

}  // namespace qz::nec
