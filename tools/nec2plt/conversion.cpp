#include "tools/nec2plt/conversion.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>

#include "necdata/deck_error.h"
#include "necdata/fed_power.h"
#include "necdata/nec_output.h"
#include "necdata/nec_run.h"
#include "necdata/plot_file_writer.h"
#include "necdata/whole_cuts.h"
#include "platform/text/shown_text.h"
#include "plotdata/plot_file_writer.h"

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

// A half pattern is mirrored about the X axis by the viewer: the other half of
// the azimuth cut must match it, within 0.05 dB where it lies within 40 dB of the
// peak, as written in hundredths; else the mirror would show a lobe that is not
// there. Directions the pattern does not hold are not compared.
void checkMirrorSymmetry(const PatternTable& table, const PatternValues& values, const PatternCuts& cuts,
                         const CutRequest& request) {
  constexpr long largestDifference = 5;
  constexpr long withinOfPeak = 4000;
  constexpr long largestField = 9999;
  const long reference = cutHundredths(*values.cut(PatternCut::Azimuth)).referenceHundredths;
  const auto written = [&](double gain) {
    if (gain <= noRadiationDb + 0.005) return largestField;
    return std::min(largestField, reference - std::lround(gain * 100));
  };
  long worst = 0;
  int worstAngle = 0;
  for (std::size_t j = 1; j + 1 < cuts.azimuthGains.size(); ++j) {
    const int angle = static_cast<int>(j) * request.stepDeg;
    if (!table.row(*cuts.elevationDeg, 360 - angle)) continue;
    const long here = written(cuts.azimuthGains[j]);
    const long mirrored = written(table.gain(*cuts.elevationDeg, 360 - angle, request.polarization));
    if (std::min(here, mirrored) > withinOfPeak) continue;
    const long difference = std::labs(here - mirrored);
    if (difference > worst) {
      worst = difference;
      worstAngle = angle;
    }
  }
  if (worst > largestDifference) {
    throw ConversionError("--half: the azimuth cut is not symmetric about the X axis: at " +
                          std::to_string(worstAngle) + " and " + std::to_string(360 - worstAngle) +
                          " degrees its gains differ by " + decimalText(static_cast<double>(worst) / 100) +
                          " dB; a half pattern would show a mirror image that is not there");
  }
}

// The plot file of a frequency; with stepOfGrid, at the step of the grid its
// directions lie on, as the viewer takes an output.
PlotText plotTextOf(const FrequencyPattern& pattern, const std::string& title, CutRequest request, bool stepOfGrid) {
  const PatternTable table(pattern.rows, isFreeSpace(pattern.environment));
  const double frequency = *pattern.frequencyMhz;
  if (stepOfGrid) request.stepDeg = gridStepDeg(table, frequency);
  requirePowerFedIn(pattern, frequency);
  const PatternCuts cuts = extractCuts(table, request, frequency);
  if (cuts.azimuthGains.empty()) {
    throw ConversionError("the pattern at " + frequencyText(frequency) +
                          " MHz has no whole azimuth cut, which a plot file begins with: " +
                          heldCutsText(table, PatternCut::Azimuth, request));
  }
  const PatternValues values = patternValues(title, pattern, cuts);
  try {
    if (request.half) checkMirrorSymmetry(table, values, cuts, request);
    return {frequency, qz::plotFileText(values)};
  } catch (const PatternValueError& error) {
    throw ConversionError(error.what());
  }
}

}  // namespace

std::vector<PlotText> convertToPlotTexts(const ConversionOptions& options) {
  NecRun source;
  if (options.fromOutput.empty()) {
    try {
      Nec2cRun run{options.nec2cProgram};
      run.jobs = options.jobs;
      source = runDeck(options.deckPath, options.request, options.frequencyMhz, options.eachFrequency, run);
    } catch (const DeckError& error) {
      throw ConversionError(options.deckPath + ": " + error.what());
    }
    if (options.warnings != nullptr) {
      for (const std::string& warning : source.warnings) {
        *options.warnings << "nec2plt: " << escapedText(options.deckPath) << ": warning: " << escapedText(warning)
                          << "\n";
      }
    }
  } else {
    source = readNecRun(options.fromOutput);
  }
  const std::string title = plotTitle(options.title.value_or(source.comment.empty() ? "NEC-2 model" : source.comment));
  std::vector<PlotText> texts;
  for (const FrequencyPattern* pattern : choosePatterns(source, options)) {
    texts.push_back(plotTextOf(*pattern, title, options.request, !options.fromOutput.empty() && !options.stepGiven));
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
