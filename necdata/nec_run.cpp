/*
 * Runs an antenna deck through nec2c, or reads an output made before, and returns either as a
 * NecRun whose patterns can be picked by frequency. On the deck path the text is expanded to a
 * plain deck, frequencies are chosen from its sweep and their row count is checked before nec2c
 * starts. The sweep may then be split into slices that run as separate jobs, and the sweep's exact
 * frequencies are put back into the joined output. One tolerance serves the choice of a frequency,
 * the removal of lead-ins and the matching of printed frequencies.
 */
#include "necdata/nec_run.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "necdata/deck_title.h"
#include "necdata/nec2c_jobs.h"
#include "necdata/nec_deck.h"
#include "necdata/plot_file_writer.h"
#include "necdata/sweep_slices.h"
#include "platform/files/file_input.h"

namespace qz::nec {
namespace {

constexpr std::size_t mostFrequenciesNamed = 20;

// The run's output without the patterns of the frequencies that led it in.
NecOutput withoutLeadIns(NecOutput output, const std::vector<double>& leadInsMhz) {
  std::vector<FrequencyPattern>& patterns = output.patterns;
  std::size_t dropped = 0;
  // Lead-ins are compared in sweep order with the front of the patterns, so one that printed no
  // pattern advances nothing. With lead-ins 14.0 and 14.1 and patterns at 14.0, 14.1 and 14.2,
  // dropped ends at 2 and only 14.2 is left.
  for (double leadIn : leadInsMhz) {
    const auto isLeadIn = [&](double frequency) { return std::fabs(frequency - leadIn) <= frequencyTolerance(leadIn); };
    if (dropped < patterns.size() && patterns[dropped].frequencyMhz && isLeadIn(*patterns[dropped].frequencyMhz)) {
      ++dropped;
    }
    // A lead-in without a pattern has to leave this list too, because takeView refuses a run that
    // has any entry in it.
    std::erase_if(output.frequenciesWithoutPattern, isLeadIn);
  }
  patterns.erase(patterns.begin(), patterns.begin() + static_cast<std::ptrdiff_t>(dropped));
  return output;
}

// The deck's run at the frequencies (with none, at its own), led in by the
// sweep's frequencies before them where nec2c's state depends on them
// (keepsGroundTables); a sweep as slices that run at once, each led in so.
NecOutput runFrequencies(const std::string& deck, const CutRequest& request, const std::vector<double>& sweep,
                         const std::vector<double>& frequencies, const Nec2cRun& run) {
  Nec2cRun counted = run;
  // The count leaves the lead-ins out, and is 0 when the deck runs at its own frequencies.
  counted.frequencyCount = static_cast<int>(frequencies.size());
  const int jobs = run.jobs > 0 ? run.jobs : static_cast<int>(onlineProcessors());
  const std::vector<std::vector<double>> slices = sweepSlices(frequencies, jobs, request.stepDeg);
  const bool ledIn = keepsGroundTables(deck);
  const auto leadInsOf = [&](const std::vector<double>& slice) {
    if (!ledIn || slice.empty()) return std::vector<double>{};
    // The comparison is exact, so a slice must hold the sweep's own values, not rounded ones. For
    // the sweep 14.0, 14.1, 14.2, 14.3 and the slice 14.2, 14.3 the lead-ins are 14.0 and 14.1; a
    // first value not found would make the whole sweep lead in.
    const auto start = std::find(sweep.begin(), sweep.end(), slice.front());
    return std::vector<double>(sweep.begin(), start);
  };
  if (slices.size() <= 1) {
    const std::vector<double> leadIns = leadInsOf(frequencies);
    if (leadIns.empty()) return runNec2c(deckWithPatternCards(deck, request, frequencies), counted);
    return withoutLeadIns(runNec2c(deckLedIn(deck, request, leadIns, frequencies), counted), leadIns);
  }
  std::vector<Nec2cJob> decks;
  for (const std::vector<double>& slice : slices) {
    const std::vector<double> leadIns = leadInsOf(slice);
    decks.push_back({deckLedIn(deck, request, leadIns, slice), static_cast<int>(slice.size()), slice.front(),
                     static_cast<int>(leadIns.size())});
  }
  std::vector<NecOutput> outputs = runNec2cJobs(decks, counted);
  // Lead-ins are taken out of each output before the join; otherwise a frequency that leads in
  // several slices would appear more than once in the result. Output i has to belong to slice i
  // for this.
  for (std::size_t i = 0; i < outputs.size(); ++i)
    outputs[i] = withoutLeadIns(std::move(outputs[i]), leadInsOf(slices[i]));
  return joinedOutputs(std::move(outputs));
}

}  // namespace

// The two bounds meet at 10 MHz: 7 MHz is allowed 0.0005 either way, and 14.15 MHz about 0.00071.
double frequencyTolerance(double frequencyMhz) { return std::max(0.0005, std::fabs(frequencyMhz) * 5e-5); }

std::string frequencyText(double frequencyMhz) {
  // Three decimals where they are the digits that count; far off the bands of
  // antennas, six significant digits, so that 1e30 is not written out whole.
  constexpr double smallest = 0.001, largest = 1e6;
  const double size = std::fabs(frequencyMhz);
  char text[48];
  // Zero falls below the smallest size and so prints as "0", not "0.000".
  std::snprintf(text, sizeof text, size >= smallest && size < largest ? "%.3f" : "%.6g", frequencyMhz);
  return text;
}

// The tolerance is that of the wanted value, not of each candidate. Nothing is returned for an
// empty list or when all lie too far off.
std::optional<std::size_t> nearestFrequency(const std::vector<double>& frequencies, double wanted) {
  std::optional<std::size_t> best;
  for (std::size_t i = 0; i < frequencies.size(); ++i) {
    const double distance = std::fabs(frequencies[i] - wanted);
    if (distance > frequencyTolerance(wanted)) continue;
    // The strict comparison keeps the first of two equally near or duplicate frequencies.
    if (!best || distance < std::fabs(frequencies[*best] - wanted)) best = i;
  }
  return best;
}

ConversionError noPatternAt(double wanted, const std::vector<double>& frequencies) {
  std::string list;
  for (std::size_t i = 0; i < std::min(frequencies.size(), mostFrequenciesNamed); ++i) {
    list += (i == 0 ? "" : ", ") + frequencyText(frequencies[i]);
  }
  // With 25 frequencies the message names the first 20 and ends in "... (25 in all)".
  if (frequencies.size() > mostFrequenciesNamed) list += ", ... (" + std::to_string(frequencies.size()) + " in all)";
  return ConversionError("there is no pattern at " + decimalText(wanted) + " MHz; there are patterns at " + list +
                         " MHz");
}

std::vector<double> patternFrequencies(const NecRun& run) {
  const std::vector<FrequencyPattern>& patterns = run.output.patterns;
  // This test comes before the one for no patterns, since a run with directive gains alone has an
  // empty pattern list and would otherwise get the less helpful message.
  if (!run.output.frequenciesWithDirectiveGainsOnly.empty()) {
    throw ConversionError("the radiation pattern at " +
                          frequencyText(run.output.frequenciesWithDirectiveGainsOnly.front()) +
                          " MHz holds directive gains, which leave out the losses (its RP card has D=1, the third "
                          "digit of XNDA); with D=0 nec2c prints the power gains");
  }
  if (patterns.empty()) throw ConversionError("there are no radiation patterns in " + run.name);
  std::vector<double> frequencies;
  for (const FrequencyPattern& pattern : patterns) {
    // One pattern without a frequency refuses the whole run. Callers rely on this: positions in
    // the returned list are positions in run.output.patterns, and NecSource::frequencyMhz reads
    // the value without a test.
    if (!pattern.frequencyMhz) throw ConversionError("there is no frequency in " + run.name);
    frequencies.push_back(*pattern.frequencyMhz);
  }
  return frequencies;
}

std::string readDeck(const std::string& path) {
  try {
    return readWholeFile(path, largestDeckBytes);
  } catch (const FileReadError& error) {
    throw ConversionError("cannot read the deck " + path + ": " + error.message());
  }
}

void checkRowsHeld(std::size_t frequencies, int stepDeg) {
  // Rows fall with the square of the step, as both angles are stepped: 65160 at 1 degree, 16290 at
  // 2. The limit is therefore 1000 frequencies at 1 degree and 4000 at 2. The step must not be 0,
  // which would divide by zero.
  const std::size_t rowsEach = wholeSphereRows / static_cast<std::size_t>(stepDeg * stepDeg);
  // A deck without listed frequencies counts as one.
  if (std::max<std::size_t>(frequencies, 1) * rowsEach <= mostPatternRows) return;
  std::string reason = "the deck's " + std::to_string(frequencies) + " frequencies over the whole sphere at " +
                       std::to_string(stepDeg) + (stepDeg == 1 ? " degree" : " degrees") + " are more than the " +
                       std::to_string(mostPatternRows / rowsEach) + " that are held";
  // --step 2 takes a quarter as many rows: advice only where that is enough.
  const std::size_t rowsAtTwoDegrees = wholeSphereRows / 4;
  // For 2500 frequencies at 1 degree the advice is given, but 5000 would still be too many at 2
  // degrees.
  if (stepDeg == 1 && frequencies * rowsAtTwoDegrees <= mostPatternRows)
    reason += "; --step 2 takes a quarter as many rows";
  throw ConversionError(reason);
}

NamedPlainDeck readPlainDeck(const std::string& path, const std::optional<SymbolSetting>& setting) {
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
  return {expandDeck(readDeck(path), setting), path.substr(path.rfind('/') + 1)};
}

NecRun runDeck(const NamedPlainDeck& named, const CutRequest& request, std::optional<double> frequencyMhz,
               bool everyFrequency, const Nec2cRun& run) {
  const std::string& deck = named.deck.text;
  if (!hasCard(deck, "EX")) {
    throw ConversionError(
        "the deck has no EX card, so nothing excites the antenna and nec2c would compute no "
        "pattern");
  }
  const std::vector<double> sweep = deckFrequencies(deck);
  std::vector<double> chosen = sweep;
  // A deck whose sweep is empty skips both choices: the frequency asked for is then not looked at,
  // and chosen stays empty.
  if (frequencyMhz && !sweep.empty()) {
    const std::optional<std::size_t> found = nearestFrequency(sweep, *frequencyMhz);
    if (!found) throw noPatternAt(*frequencyMhz, sweep);
    chosen = {sweep[*found]};
  } else if (!everyFrequency && !sweep.empty()) {
    chosen = {sweep.front()};
  }
  checkRowsHeld(chosen.size(), request.stepDeg);
  // With one frequency or none, no list is passed on and the deck runs at its own; only a longer
  // sweep gets the chosen values as cards.
  const std::vector<double> cards = sweep.size() > 1 ? chosen : std::vector<double>{};
  NecRun source{runFrequencies(deck, request, sweep, cards, run), "the output of " + run.program, deckComment(deck),
                named.deck.warnings, named.deck.lineImpedanceOhm};
  std::vector<FrequencyPattern>& patterns = source.output.patterns;
  // Patterns and chosen frequencies are paired by position, which holds only when their counts
  // agree. Each pair must also match within the tolerance before the exact value replaces the
  // printed one; otherwise the printed value stays.
  if (patterns.size() == chosen.size()) {
    for (std::size_t i = 0; i < chosen.size(); ++i) {
      const std::optional<double> printed = patterns[i].frequencyMhz;
      if (printed && std::fabs(*printed - chosen[i]) <= frequencyTolerance(chosen[i])) {
        patterns[i].frequencyMhz = chosen[i];
      }
    }
  }
  if (source.comment.empty()) source.comment = named.fileName;
  return source;
}

NecRun runDeck(const std::string& deckPath, const CutRequest& request, std::optional<double> frequencyMhz,
               bool everyFrequency, const Nec2cRun& run) {
  return runDeck(readPlainDeck(deckPath), request, frequencyMhz, everyFrequency, run);
}

NecRun readNecRun(const std::string& outputPath) {
  NecRun source{readNecOutputFile(outputPath, outputPath), outputPath, "", {}, std::nullopt};
  // This has to come before the output is used, as a cut-short one may lack frequencies or rows.
  requireComplete(source.output, outputPath);
  // The output of a deck with a tool's banner for its first comment has the
  // file's name for its title, as the deck has.
  source.comment = isBannerComment(source.output.firstComment) ? outputPath.substr(outputPath.rfind('/') + 1)
                                                               : source.output.firstComment;
  return source;
}

}  // namespace qz::nec
