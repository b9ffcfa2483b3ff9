// The keys of a NEC source, additions to the original command table: PgDn and
// PgUp step through the frequencies of the run, Up and Down move the cut angle
// of the view shown to the next angle at which the data holds that cut whole
// (Home puts it back where the defaults put it), V steps through the
// polarisations. Each redraws the page shown and leaves it shown; with
// normalisation on, the other page too when its offset changes. Each returns
// false when it does nothing (no NEC source, no further frequency or angle), for
// the hint.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "display/pattern_screen.h"
#include "necdata/nec_source.h"
#include "plotdata/gain_unit.h"

namespace qz {

// The NEC source an antenna's plot was made from; none for a plot file.
nec::NecSource* necSourceOf(const Antenna& antenna);

bool stepFrequency(PatternScreen& screen, const GainUnit& unit, int direction);  // PgDn +1, PgUp -1
bool stepCutAngle(PatternScreen& screen, const GainUnit& unit, int direction);   // Up +1, Down -1
bool resetCutAngle(PatternScreen& screen, const GainUnit& unit);                 // Home
bool nextPolarization(PatternScreen& screen, const GainUnit& unit);              // V

// The feed point of a NEC source at the frequency shown (its first source), for
// the M box, its SWR on the line of --z0 when given (else the deck's); nothing
// for a plot file or a run without sources.
std::vector<std::string> necFeedPointLines(const Antenna& antenna, std::optional<double> givenLineImpedanceOhm);

// What the figures box adds for a NEC source: the frequency shown of how many,
// the options that give this view from the command line, and how many of the
// model's warnings there are at that frequency ("model: 3 warnings"), if any.
// Nothing for a plot file.
std::vector<std::string> necViewLines(const Antenna& antenna, PatternCut cut);

}  // namespace qz
