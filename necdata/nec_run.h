// A NEC source read whole: a deck run through nec2c with pattern cards of the
// request (a sweep one frequency at a time), or a nec2c output made before;
// and the matching of a frequency asked for against those of a run.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "necdata/deck_expansion.h"
#include "necdata/nec2c_runner.h"
#include "necdata/nec_output.h"
#include "necdata/pattern_cuts.h"

namespace qz::nec {

// The result of a run with where it came from ("the output of nec2c" or the
// output file's name), the title it suggests (the deck's first comment that is
// no tool's banner, else the output's, else the file's name), and what the
// deck reader said of the deck and read from it.
struct NecRun {
  NecOutput output;
  std::string name;
  std::string comment;
  std::vector<std::string> warnings;       // the deck reader's: "line 12: ..."
  std::optional<double> lineImpedanceOhm;  // the SWR's line, from the deck's Z0 card
};

// nec2c prints a frequency to five significant digits; a frequency asked for
// matches one within that, and always within half of a name's last digit (0.0005).
double frequencyTolerance(double frequencyMhz);
// A frequency in MHz to three decimals: "14.150" (far from the bands of
// antennas to six significant digits: "1e+30").
std::string frequencyText(double frequencyMhz);
// The nearest of frequencies to wanted, if one is near enough.
std::optional<std::size_t> nearestFrequency(const std::vector<double>& frequencies, double wanted);
// "there is no pattern at 7 MHz; there are patterns at 14.000, 14.150 MHz".
ConversionError noPatternAt(double wanted, const std::vector<double>& frequencies);

// The frequencies of the run's patterns, in output order. Throws ConversionError
// when there are none, one has no frequency, or one has only directive gains.
std::vector<double> patternFrequencies(const NecRun& run);

// The deck's text. Throws ConversionError naming the deck.
std::string readDeck(const std::string& path);

// Throws ConversionError when so many frequencies over the whole sphere at the
// step would give more pattern rows than are held, before nec2c runs.
void checkRowsHeld(std::size_t frequencies, int stepDeg);

// The deck as the plain NEC-2 deck nec2c runs (the deck reader's), with the
// deck's file name. Throws ConversionError (DeckError naming the line where the
// deck is at fault).
struct NamedPlainDeck {
  PlainDeck deck;
  std::string fileName;  // the path's last part, the title of a deck without one
};
// With a setting, the deck's SY name takes its value (deck_expansion.h).
NamedPlainDeck readPlainDeck(const std::string& path, const std::optional<SymbolSetting>& setting = std::nullopt);

// Runs the deck at the frequency asked for (else at the first, or with
// everyFrequency at all of its sweep): with a sweep, each frequency by an FR card
// of its own, whose exact value then replaces nec2c's rounded one.
NecRun runDeck(const NamedPlainDeck& deck, const CutRequest& request, std::optional<double> frequencyMhz,
               bool everyFrequency, const Nec2cRun& run = {});
NecRun runDeck(const std::string& deckPath, const CutRequest& request, std::optional<double> frequencyMhz,
               bool everyFrequency, const Nec2cRun& run = {});

// A nec2c output made before; one cut short is refused.
NecRun readNecRun(const std::string& outputPath);

}  // namespace qz::nec
