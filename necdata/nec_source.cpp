/*
 * Opens a NEC file as a source that can be viewed, and makes pattern values or a plot from the
 * view set on it. The start of the file decides whether its output is read or its deck is run;
 * both ways end in takeView, which checks the run and sets the frequency, title and cuts. After
 * that, necPatternValues and necPlot both go through madeView, which cuts the table of the current
 * frequency. The view may change between calls without another run, because the source keeps the
 * whole NecRun.
 */
#include "necdata/nec_source.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

#include "necdata/fed_power.h"
#include "necdata/nec_deck.h"
#include "necdata/plot_file_writer.h"
#include "necdata/whole_cuts.h"
#include "platform/files/file_input.h"

namespace qz::nec {
namespace {

// Enough of a file to tell a deck from nec2c's output: its heading comes within
// the first lines.
constexpr std::size_t sniffBytes = 64 * 1024;

// Only the given text is lowered, so end must be passed in lower case. The length test keeps the
// start of the comparison from falling before the text.
bool endsWithIgnoringCase(std::string_view text, std::string_view end) {
  if (text.size() < end.size()) return false;
  return std::equal(end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()),
                    [](char wanted, char given) { return std::tolower(static_cast<unsigned char>(given)) == wanted; });
}

std::string leafOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

enum class NecKind { Deck, Output, Neither };

// The first line that is neither blank nor a comment line (' or #, as a deck
// may begin), from its first character that is no blank.
std::string_view firstCardLine(std::string_view text) {
  std::size_t lineStart = 0;
  while (lineStart < text.size()) {
    // A last line without a newline ends at the text's size; the next start then lies past the end
    // and stops the loop.
    const std::size_t end = std::min(text.find('\n', lineStart), text.size());
    const std::string_view line = text.substr(lineStart, end - lineStart);
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first != std::string_view::npos && line[first] != '\'' && line[first] != '#') return line.substr(first);
    lineStart = end + 1;
  }
  return {};
}

// nec2c's heading within its first lines makes an output; a first card of two
// letters (CM, GW, ...) a deck.
NecKind kindOf(const std::string& start) {
  // The heading is looked for first, because the card test below is loose: any first line that
  // starts with a letter followed by a letter or digit passes. Plain text such as "Hello"
  // therefore counts as a deck and is left to the deck reader.
  std::size_t lineStart = 0;
  for (int line = 0; line < headingWithinLines && lineStart < start.size(); ++line) {
    const std::size_t end = std::min(start.find('\n', lineStart), start.size());
    if (std::string_view(start).substr(lineStart, end - lineStart).find("NUMERICAL ELECTROMAGNETICS CODE") !=
        std::string_view::npos) {
      return NecKind::Output;
    }
    lineStart = end + 1;
  }
  const std::string_view card = firstCardLine(start);
  if (card.size() >= 2 && std::isalpha(static_cast<unsigned char>(card[0])) &&
      std::isalnum(static_cast<unsigned char>(card[1]))) {
    return NecKind::Deck;
  }
  return NecKind::Neither;
}

// The values of the source's view, with the angles its cuts lie at (the
// elevation cut's also where the values leave that cut out).
struct MadeView {
  PatternValues values;
  std::optional<double> elevationDeg;
  std::optional<double> azimuthDeg;
};

MadeView madeView(NecSource& source) {
  requirePowerFedIn(source.pattern(), source.frequencyMhz());
  const PatternCuts cuts = extractCuts(source.table(), source.cutRequest(), source.frequencyMhz());
  MadeView made{patternValues(source.title, source.pattern(), cuts), cuts.elevationDeg, cuts.azimuthDeg};
  // The caption of the view's polarisation replaces whatever gain name patternValues set.
  made.values.gainName = std::string(polarizationCaption(source.view.polarization));
  return made;
}

}  // namespace

bool isNecName(const std::string& name) {
  const std::string leaf = leafOf(name);
  return endsWithIgnoringCase(leaf, ".nec") || endsWithIgnoringCase(leaf, ".out");
}

bool NecSource::freeSpace() const { return isFreeSpace(pattern().environment); }

CutRequest NecSource::cutRequest() const {
  CutRequest request;
  request.elevationDeg = view.elevationDeg;
  request.azimuthDeg = view.azimuthDeg;
  request.stepDeg = stepDeg;
  request.polarization = view.polarization;
  return request;
}

// The table is kept until the view's frequency changes; angles, step and polarisation do not enter
// into it. Replacing run after a table was made goes unnoticed while the frequency index stays the
// same, and a returned reference ends when a call for another frequency rebuilds the table.
const PatternTable& NecSource::table() {
  if (!table_ || tableFrequency_ != view.frequency) {
    table_ = std::make_unique<PatternTable>(pattern().rows, freeSpace());
    tableFrequency_ = view.frequency;
  }
  return *table_;
}

std::string necProgressText(const Nec2cProgress& progress, int frequencyCount) {
  std::string text = "Running nec2c ...";
  if (const std::optional<double> frequency = progress.frequencyMhz()) {
    text += " " + frequencyText(*frequency) + " MHz";
    if (frequencyCount > 1) {
      // The lower bound of 1 keeps the text from saying "0 of 12" when a frequency is known but
      // none is counted as reached yet.
      text += " (" + std::to_string(std::max(progress.frequenciesReached(), 1)) + " of " +
              std::to_string(frequencyCount) + ")";
    }
  }
  return text;
}

namespace {

NecRun deckRun(const NamedPlainDeck& deck, const NecViewRequest& request, const NecRunWatch& watch,
               bool askedFrequencyOnly) {
  const std::vector<double> sweep = deckFrequencies(deck.deck.text);
  Nec2cRun run;
  run.caller = "qzview";
  run.jobs = request.jobs;
  // The request's own flag counts only with a frequency given and a sweep of more than one, while
  // askedFrequencyOnly holds regardless and falls back to the first frequency. When asked is set,
  // a frequency outside the sweep is refused before nec2c runs; otherwise takeView finds it only
  // after the run.
  const bool asked = askedFrequencyOnly || (request.onlyAskedFrequency && request.frequencyMhz && sweep.size() > 1);
  const int count = asked ? 1 : static_cast<int>(sweep.size());
  if (watch || request.runWatch) {
    // Either watch can cancel, and an unset one counts as consent. If the first returns false the
    // second is not called. The lambda refers to this function's arguments and count, so run must
    // not outlive the call.
    run.watch = [&](const Nec2cProgress& progress, long elapsedMs) {
      const std::string text = necProgressText(progress, count);
      return (!watch || watch(text, elapsedMs)) && (!request.runWatch || request.runWatch(text, elapsedMs));
    };
  }
  // Only the step goes into the run. The angles and polarisation belong to the view and can change
  // later without running nec2c again.
  CutRequest cards;
  cards.stepDeg = request.stepDeg;
  if (asked) return runDeck(deck, cards, request.frequencyMhz, false, run);
  return runDeck(deck, cards, std::nullopt, true, run);
}

// The view asked for of a run read or made: its frequency, step, title and cuts.
void takeView(NecSource& source, const NecViewRequest& request, bool output) {
  const std::vector<double> frequencies = patternFrequencies(source.run);
  // One frequency without a pattern refuses the whole run, even when the request names another
  // that has one.
  if (!source.run.output.frequenciesWithoutPattern.empty()) {
    throw ConversionError("there is no radiation pattern at " +
                          frequencyText(source.run.output.frequenciesWithoutPattern.front()) + " MHz in " +
                          source.run.name);
  }
  if (request.frequencyMhz) {
    const std::optional<std::size_t> found = nearestFrequency(frequencies, *request.frequencyMhz);
    if (!found) throw noPatternAt(*request.frequencyMhz, frequencies);
    source.view.frequency = *found;
  }
  // The frequency must be set before this line, since table() builds from the pattern it selects;
  // with none asked for it stays at 0, the first pattern. A deck's step is already known from its
  // request and is left alone.
  if (output) source.stepDeg = gridStepDeg(source.table(), frequencies[source.view.frequency]);
  source.title = plotTitle(source.run.comment.empty() ? "NEC-2 model" : source.run.comment);
  source.view.elevationDeg = request.elevationDeg;
  source.view.azimuthDeg = request.azimuthDeg;
  source.view.polarization = request.polarization;
}

}  // namespace

std::shared_ptr<NecSource> openNecSource(const std::string& path, const NecViewRequest& request,
                                         const NecRunWatch& watch) {
  std::string start;
  try {
    // Only the first 64 KB are read to tell the kind; the chosen reader then opens the path again
    // for the whole content.
    start = readFilePrefix(path, sniffBytes);
  } catch (const FileReadError& error) {
    throw ConversionError("File not found (" + error.message() + ")");
  }
  switch (kindOf(start)) {
    case NecKind::Output: {
      auto source = std::make_shared<NecSource>();
      source->run = readNecRun(path);
      takeView(*source, request, true);
      return source;
    }
    // False leaves the choice between one frequency and the whole sweep to the request's
    // onlyAskedFrequency.
    case NecKind::Deck: return openPlainDeck(readPlainDeck(path), request, watch, false);
    case NecKind::Neither: break;
  }
  throw ConversionError("neither a NEC-2 deck nor a nec2c output");
}

std::shared_ptr<NecSource> openPlainDeck(const NamedPlainDeck& deck, const NecViewRequest& request,
                                         const NecRunWatch& watch, bool askedFrequencyOnly) {
  auto source = std::make_shared<NecSource>();
  source->run = deckRun(deck, request, watch, askedFrequencyOnly);
  // takeView does not set the step for a deck, so it is stored here.
  source->stepDeg = request.stepDeg;
  takeView(*source, request, false);
  return source;
}

PatternValues necPatternValues(NecSource& source) {
  MadeView made = madeView(source);
  // The shown angles change only once madeView has succeeded; if it throws, those of the last cuts
  // stay.
  source.view.shownElevationDeg = made.elevationDeg;
  source.view.shownAzimuthDeg = made.azimuthDeg;
  return std::move(made.values);
}

AntennaPlot necPlot(NecSource& source, const GainUnit& unit) {
  const MadeView made = madeView(source);
  AntennaPlot plot;
  try {
    plot = antennaPlotOf(made.values, unit);
  } catch (const PatternValueError& error) {
    // The error is turned into a ConversionError so that callers handle one type, and it leaves
    // before the shown angles are touched.
    throw ConversionError(error.what());
  }
  source.view.shownElevationDeg = made.elevationDeg;
  source.view.shownAzimuthDeg = made.azimuthDeg;
  return plot;
}

}  // namespace qz::nec
