// Several decks run through nec2c at once, at most so many at a time, each in
// a thread of its own that runs nec2c and then reads its output while the
// others still run. The calling thread watches them all: it says how far they
// have come together, takes the signals that end a program, and stops every
// run (each nec2c killed, each scratch folder removed) when one fails, when
// the watch says so or when a signal comes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "necdata/nec2c_runner.h"

namespace qz::nec {

struct Nec2cJob {
  std::string deck;
  int frequencyCount = 1;                   // the frequencies the deck computes
  std::optional<double> firstFrequencyMhz;  // where a failure is placed before nec2c printed a frequency
  int leadIn = 0;                           // frequencies the deck computes first, not counted (nec_deck.h, deckLedIn)
};

// The processors online, the number of runs at once when none is asked for.
unsigned onlineProcessors();

// The outputs of the jobs, in the jobs' order. run.jobs (else onlineProcessors())
// runs go on at once. run.watch, when set, is called in the calling thread every
// few milliseconds with the frequency one of the runs reached last and the
// frequencies reached over all of them; false stops every run and throws
// RunCancelled. Else a long run says how far it is on run.progress every few
// seconds, counting run.frequencyCount frequencies. A failure of one run stops
// the others and is thrown with the frequency it was at ("... (at 27.350 MHz)").
std::vector<NecOutput> runNec2cJobs(const std::vector<Nec2cJob>& jobs, const Nec2cRun& run);

}  // namespace qz::nec
