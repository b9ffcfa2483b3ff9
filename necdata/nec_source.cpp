#include "necdata/nec_source.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <string_view>

#include "necdata/nec_deck.h"
#include "necdata/plot_file_writer.h"
#include "platform/files/file_input.h"

namespace qz::nec {
namespace {

// Enough of a file to tell a deck from nec2c's output: its heading comes within
// the first lines.
constexpr std::size_t sniffBytes = 64 * 1024;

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

// The step of the grid the directions lie on, in hundredths of a degree: the
// greatest common divisor of the differences between neighbouring angles.
long gridStepHundredths(const PatternTable& table) {
  long step = 0;
  for (const std::vector<long>& angles : {table.elevations(), table.azimuths()}) {
    for (std::size_t i = 1; i < angles.size(); ++i) step = std::gcd(step, angles[i] - angles[i - 1]);
  }
  return step;
}

std::string degreesText(long hundredths) { return decimalText(static_cast<double>(hundredths) / 100); }

int pointCount(int stepDeg) { return 360 / stepDeg; }

bool ringComplete(const PatternTable& table, double elevation, int stepDeg) {
  for (int j = 0; j < pointCount(stepDeg); ++j) {
    if (table.row(elevation, j * stepDeg) == nullptr) return false;
  }
  return true;
}

// Over ground the elevations beyond the far horizon lie below it: they need no rows.
bool elevationCutComplete(const PatternTable& table, double azimuth, int stepDeg) {
  for (int j = 0; j < pointCount(stepDeg); ++j) {
    const double elevation = j * stepDeg;
    if (!table.freeSpace() && elevation > 180) continue;
    if (table.row(elevation, azimuth) == nullptr) return false;
  }
  return true;
}

// The elevation of the azimuth cut by default: where the gain is greatest, as
// nec2plt puts it; in a pattern that holds only some whole rings, the ring with
// the greatest gain (the one nearest the horizon of equal ones).
double defaultElevation(const PatternTable& table, int stepDeg, Polarization polarization, double frequencyMhz) {
  const double elevation = table.elevationOfMaximum(polarization);
  if (ringComplete(table, elevation, stepDeg)) return elevation;
  std::optional<double> best;
  double bestGain = 0;
  for (long hundredths : table.elevations()) {
    const double candidate = static_cast<double>(hundredths) / 100;
    if (!ringComplete(table, candidate, stepDeg)) continue;
    double ringGain = noRadiationDb;
    for (int j = 0; j < pointCount(stepDeg); ++j) {
      ringGain = std::max(ringGain, table.gain(candidate, j * stepDeg, polarization));
    }
    if (!best || ringGain > bestGain + 0.005 ||
        (std::fabs(ringGain - bestGain) <= 0.005 && std::fabs(candidate) < std::fabs(*best))) {
      best = candidate;
      bestGain = ringGain;
    }
  }
  if (!best) {
    throw ConversionError("the pattern at " + frequencyText(frequencyMhz) +
                          " MHz holds no azimuth cut (every azimuth at one elevation)");
  }
  return *best;
}

bool radiates(const std::vector<double>& gains) {
  return std::any_of(gains.begin(), gains.end(), [](double gain) { return gain > noRadiationDb + 0.005; });
}

// The values of the source's view, with the angles its cuts lie at (the
// elevation cut's also where the values leave that cut out).
struct MadeView {
  PatternValues values;
  double elevationDeg;
  double azimuthDeg;
};

MadeView madeView(NecSource& source) {
  const PatternTable& table = source.table();
  const int step = source.stepDeg;
  const SourceView& view = source.view;
  const Polarization polarization = view.polarization;
  const double frequency = source.frequencyMhz();
  PatternCuts cuts;
  cuts.elevationDeg = view.elevationDeg ? *view.elevationDeg : defaultElevation(table, step, polarization, frequency);
  if (!ringComplete(table, cuts.elevationDeg, step)) {
    throw ConversionError("the pattern at " + frequencyText(frequency) + " MHz has no azimuth cut at elevation " +
                          decimalText(cuts.elevationDeg));
  }
  for (int j = 0; j < pointCount(step); ++j) {
    cuts.azimuthGains.push_back(table.gain(cuts.elevationDeg, j * step, polarization));
  }
  cuts.azimuthDeg = view.azimuthDeg ? *view.azimuthDeg : azimuthOfMaximum(cuts.azimuthGains, step);
  if (!radiates(cuts.azimuthGains)) {
    throw ConversionError("the azimuth cut at " + frequencyText(frequency) + " MHz has no " +
                          std::string(polarizationName(polarization)) + " radiation");
  }
  const bool elevationCut = elevationCutComplete(table, cuts.azimuthDeg, step);
  if (!elevationCut && view.azimuthDeg) {
    throw ConversionError("the pattern at " + frequencyText(frequency) + " MHz has no elevation cut at azimuth " +
                          decimalText(cuts.azimuthDeg));
  }
  if (elevationCut) {
    for (int j = 0; j < pointCount(step); ++j) {
      cuts.elevationGains.push_back(table.gain(j * step, cuts.azimuthDeg, polarization));
    }
  }
  // An elevation cut without radiation of the polarisation shown is left out,
  // as a plot file without elevation section.
  if (!radiates(cuts.elevationGains)) cuts.elevationGains.clear();
  MadeView made{patternValues(source.title, source.pattern(), cuts), cuts.elevationDeg, cuts.azimuthDeg};
  made.values.gainName = std::string(polarizationCaption(polarization));
  return made;
}

}  // namespace

bool isNecName(const std::string& name) {
  const std::string leaf = leafOf(name);
  return endsWithIgnoringCase(leaf, ".nec") || endsWithIgnoringCase(leaf, ".out");
}

bool NecSource::freeSpace() const { return isFreeSpace(pattern().environment); }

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
      text += " (" + std::to_string(std::max(progress.frequenciesReached(), 1)) + " of " +
              std::to_string(frequencyCount) + ")";
    }
  }
  return text;
}

std::shared_ptr<NecSource> openNecSource(const std::string& path, const NecViewRequest& request,
                                         const NecRunWatch& watch) {
  std::string start;
  try {
    start = readFilePrefix(path, sniffBytes);
  } catch (const FileReadError& error) {
    throw ConversionError("File not found (" + error.message() + ")");
  }
  auto source = std::make_shared<NecSource>();
  switch (kindOf(start)) {
    case NecKind::Output: source->run = readNecRun(path); break;
    case NecKind::Deck: {
      const NamedPlainDeck deck = readPlainDeck(path);
      const std::vector<double> sweep = deckFrequencies(deck.deck.text);
      Nec2cRun run;
      run.caller = "qzview";
      const int count = static_cast<int>(sweep.size());
      if (watch) {
        run.watch = [&](const Nec2cProgress& progress, long elapsedMs) {
          return watch(necProgressText(progress, count), elapsedMs);
        };
      }
      CutRequest cards;
      cards.stepDeg = request.stepDeg;
      source->run = runDeck(deck, cards, std::nullopt, true, run);
      source->stepDeg = request.stepDeg;
      break;
    }
    case NecKind::Neither: throw ConversionError("neither a NEC-2 deck nor a nec2c output");
  }
  const std::vector<double> frequencies = patternFrequencies(source->run);
  if (!source->run.output.frequenciesWithoutPattern.empty()) {
    throw ConversionError("there is no radiation pattern at " +
                          frequencyText(source->run.output.frequenciesWithoutPattern.front()) + " MHz in " +
                          source->run.name);
  }
  if (request.frequencyMhz) {
    const std::optional<std::size_t> found = nearestFrequency(frequencies, *request.frequencyMhz);
    if (!found) throw noPatternAt(*request.frequencyMhz, frequencies);
    source->view.frequency = *found;
  }
  if (kindOf(start) == NecKind::Output) {
    const long step = gridStepHundredths(source->table());
    if (step != 100 && step != 200) {
      throw ConversionError("the pattern at " + frequencyText(frequencies[source->view.frequency]) + " MHz lies on " +
                            (step == 0 ? std::string("no grid") : "a " + degreesText(step) + "-degree grid") +
                            ", not one of 1 or 2 degrees");
    }
    source->stepDeg = static_cast<int>(step / 100);
  }
  source->title = plotTitle(source->run.comment.empty() ? "NEC-2 model" : source->run.comment);
  source->view.elevationDeg = request.elevationDeg;
  source->view.azimuthDeg = request.azimuthDeg;
  source->view.polarization = request.polarization;
  return source;
}

PatternValues necPatternValues(NecSource& source) { return madeView(source).values; }

AntennaPlot necPlot(NecSource& source, const GainUnit& unit) {
  const MadeView made = madeView(source);
  AntennaPlot plot;
  try {
    plot = antennaPlotOf(made.values, unit);
  } catch (const PatternValueError& error) {
    throw ConversionError(error.what());
  }
  source.view.shownElevationDeg = made.elevationDeg;
  source.view.shownAzimuthDeg = made.azimuthDeg;
  return plot;
}

}  // namespace qz::nec
