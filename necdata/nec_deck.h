// A NEC-2 card deck as nec2plt hands it to nec2c: the user's cards without their
// own pattern and near-field requests (RP, NE, NH), executions (XQ) and end
// (EN), followed by the RP cards the plot file needs and EN. A frequency sweep is computed one FR card a
// frequency, since nec2c sweeps only the first RP card after an FR card.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "necdata/pattern_cuts.h"

namespace qz::nec {

// The title of a plain deck: the first of its leading comment cards (CM, CE)
// that is no tool's banner, trimmed; empty when there is none.
std::string deckComment(const std::string& deck);

// Whether the plain deck has a card of that (upper-case) name.
bool hasCard(const std::string& deck, std::string_view name);

// The most a deck may hold, and the most frequencies of a sweep nec2plt takes.
inline constexpr std::size_t largestDeckBytes = std::size_t{16} << 20;
inline constexpr long mostSweepFrequencies = static_cast<long>(mostFrequencyPatterns);

// The frequencies in MHz of the sweep of the deck's last FR card (linear or
// multiplying steps), each once; empty when the deck has no FR card. Throws
// ConversionError for a sweep of more than mostSweepFrequencies.
std::vector<double> deckFrequencies(const std::string& deck);

// The deck with the pattern cards of the request: for each of frequencies an FR
// card and the pattern cards; with no frequencies, the pattern cards once at the
// deck's own frequency. Without an azimuth or elevation in the request, the cards
// ask for the whole sphere, where the greatest gain is looked for.
std::string deckWithPatternCards(const std::string& deck, const CutRequest& request,
                                 const std::vector<double>& frequencies = {});

// Whether the deck's ground is the Sommerfeld-Norton one (a GN card of type
// 2): over it, the last digits nec2c gives at a frequency depend on the
// frequencies it computed before it in the same run (what it keeps of the
// ground's tables from one to the next).
bool keepsGroundTables(const std::string& deck);

// As deckWithPatternCards, the frequencies led in by others, each with a
// pattern of one direction (the frequencies of a sweep before them, so that
// nec2c comes to them in the state the whole run comes to them in); the
// output's first patterns are the lead-ins'.
std::string deckLedIn(const std::string& deck, const CutRequest& request, const std::vector<double>& leadInsMhz,
                      const std::vector<double>& frequencies);

}  // namespace qz::nec
