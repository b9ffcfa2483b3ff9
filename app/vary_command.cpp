#include "app/vary_command.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <set>

#include "app/nec_report.h"
#include "necdata/deck_variation.h"
#include "necdata/model_warnings.h"
#include "necdata/nec_deck.h"
#include "platform/text/shown_text.h"

namespace qz {
namespace {

constexpr long progressEveryMs = 1000;

bool sameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
         });
}

// The deck's name for the variable wanted (names are read without regard to
// case), or the usage error that says what the deck has.
std::string deckVariable(const std::string& path, const nec::PlainDeck& deck, const std::string& wanted) {
  if (deck.symbols.empty()) {
    throw UsageError("--vary " + wanted + ": " + path + " has no variables to vary (a deck sets them by SY cards)");
  }
  for (const std::string& name : deck.symbols) {
    if (sameName(name, wanted)) return name;
  }
  std::string names;
  for (const std::string& name : deck.symbols) names += (names.empty() ? "" : ", ") + name;
  throw UsageError("--vary " + wanted + ": " + path + " has no variable " + wanted + "; its variables are " + names);
}

// A line on `errors` each second once the runs have taken one: "qzview:
// DECK: 3 of 11 runs of L done (4 s)".
std::function<bool(std::size_t, long)> progressLines(const std::string& path, const nec::VariableSweep& sweep,
                                                     std::ostream& errors) {
  auto next = std::make_shared<long>(progressEveryMs);
  return [&errors, next, path, sweep](std::size_t ended, long elapsedMs) {
    if (elapsedMs >= *next) {
      errors << "qzview: " << escapedText(path) << ": " << ended << " of " << sweep.count << " runs of " << sweep.name
             << " done (" << elapsedMs / 1000 << " s)" << std::endl;
      *next = (elapsedMs / progressEveryMs + 1) * progressEveryMs;
    }
    return true;
  };
}

// The deck reader's and the model's warnings of a run, each the first time a
// run says it.
void tellNewWarnings(const std::string& path, const std::vector<std::string>& deckWarnings,
                     const std::vector<std::string>& modelWarnings, std::set<std::string>& told, std::ostream& errors) {
  for (const std::string& warning : deckWarnings) {
    if (told.insert("warning: " + warning).second) {
      errors << "qzview: " << escapedText(path) << ": warning: " << escapedText(warning) << "\n";
    }
  }
  for (const std::string& warning : modelWarnings) {
    if (told.insert("model: " + warning).second) {
      errors << "qzview: " << escapedText(path) << ": model: " << escapedText(warning) << "\n";
    }
  }
}

}  // namespace

std::vector<FileFigures> variedFigures(const ProgramOptions& options, const GainUnit& unit, VariedUse use,
                                       std::ostream& errors) {
  const std::string& path = options.files.front();
  std::string text;
  nec::PlainDeck deck;
  try {
    text = nec::readDeck(path);
    deck = nec::expandDeck(text);
  } catch (const nec::ConversionError& error) {
    return {failedFile(path, error.what())};
  }
  nec::VariableSweep sweep = *options.vary;
  sweep.name = deckVariable(path, deck, sweep.name);
  // A frequency the deck does not sweep is the same for every value: said once.
  const std::vector<double> frequencies = nec::deckFrequencies(deck.text);
  if (options.nec.frequencyMhz && !frequencies.empty() &&
      !nec::nearestFrequency(frequencies, *options.nec.frequencyMhz)) {
    return {failedFile(path, nec::noPatternAt(*options.nec.frequencyMhz, frequencies).what())};
  }
  const bool chart = use == VariedUse::Chart;
  const NecViewOptions view{options.nec, !chart && !options.nec.frequencyMhz};
  const bool askedFrequencyOnly = chart || options.nec.frequencyMhz.has_value();
  // Each run's figures are taken as it ends, in its thread, and its source let
  // go; the warnings are told afterwards, in the order of the values.
  std::vector<FileFigures> entries(sweep.values().size());
  std::vector<std::vector<std::string>> modelWarnings(entries.size());
  const auto take = [&](std::size_t index, nec::NecSource& source) {
    for (const nec::ModelWarning& warning : nec::runWarnings(source.run.output)) {
      modelWarnings[index].push_back(warning.text);
    }
    entries[index] = necSourceFigures(path, source, view, unit, options.lineImpedanceOhm);
  };
  const std::size_t frequenciesEach = askedFrequencyOnly ? 1 : frequencies.size();
  const nec::VariationRuns runs{.jobs = nec::runsHeldAtOnce(frequenciesEach, options.nec.stepDeg, options.jobs),
                                .stopOnFailure = chart,
                                .askedFrequencyOnly = askedFrequencyOnly,
                                .watch = progressLines(path, sweep, errors),
                                .take = take};
  const std::string fileName = path.substr(path.rfind('/') + 1);
  // Several runs at once are one nec2c process each; one alone takes --jobs for its sweep.
  nec::NecViewRequest each = view.request;
  if (runs.jobs > 1) each.jobs = 1;
  const std::vector<nec::VariedRun> made = nec::runVariation(text, fileName, sweep, each, runs);
  std::set<std::string> told;
  for (std::size_t i = 0; i < made.size(); ++i) {
    if (made[i].error) entries[i] = failedFile(path, *made[i].error);
    entries[i].vary = VariedValue{sweep.name, made[i].value};
    tellNewWarnings(path, entries[i].failed() ? std::vector<std::string>{} : entries[i].warnings, modelWarnings[i],
                    told, errors);
  }
  errors.flush();
  return entries;
}

void tellVariedFailure(const FileFigures& entry, std::ostream& errors) {
  const std::string reason =
      entry.vary ? nec::variedValueText(entry.vary->name, entry.vary->value) + ": " + *entry.error : *entry.error;
  errors << "qzview: " << escapedText(necFailureText(entry.file, reason)) << "\n";
}

}  // namespace qz
