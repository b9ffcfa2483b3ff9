// A variable of a symbolic deck swept: the deck run once for each of a row of
// values of one of its SY names, the runs side by side (up to a number of
// nec2c processes at once), each its own deck with that name's value replaced
// and every expression that uses it worked out again. A signal stops every run
// and removes every scratch folder; so does a run's failure when the caller
// asks for it.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "necdata/nec2c_jobs.h"
#include "necdata/nec_source.h"

namespace qz::nec {

// The least and most values of a sweep.
inline constexpr int fewestVariedValues = 2;
inline constexpr int mostVariedValues = 1000;

// COUNT values evenly from START to STOP, both among them.
struct VariableSweep {
  std::string name;
  double start = 0;
  double stop = 0;
  int count = 0;

  std::vector<double> values() const;
};

// "L = 5.25": a value as the reports and messages name it, to ten significant digits.
std::string variedValueText(const std::string& name, double value);

struct VariedRun {
  double value = 0;
  std::shared_ptr<NecSource> source;  // nothing when the run failed, or once taken
  std::optional<std::string> error;   // why, without the value
};

// How many runs of so many frequencies each at the step may be held at once
// (at most `jobs`, at least 1), so that they hold no more pattern rows
// together than one run may.
unsigned runsHeldAtOnce(std::size_t frequenciesEach, int stepDeg, unsigned jobs);

struct VariationRuns {
  unsigned jobs = 1;  // nec2c processes at once, at least 1
  bool stopOnFailure = false;
  bool askedFrequencyOnly = false;  // each run at the request's frequency (else the first) alone
  // Called from the runs, one call at a time, every few milliseconds: how many
  // runs have ended and the milliseconds since the first began. False stops
  // every run.
  std::function<bool(std::size_t ended, long elapsedMs)> watch = {};
  // When set, called in the run's thread with each run made and its index in
  // the values, as soon as it is made, to take what it needs of the source,
  // which is then let go. Calls for different runs may come at once. An
  // exception it throws is the run's failure.
  std::function<void(std::size_t index, NecSource& source)> take = {};
};

// The deck's text read (readDeck) and its name; the runs in the order of the
// values. A run stopped (by the watch, or after another's failure) has the
// error "the run of nec2c was cancelled".
std::vector<VariedRun> runVariation(const std::string& deckText, const std::string& fileName,
                                    const VariableSweep& sweep, const NecViewRequest& request,
                                    const VariationRuns& runs);

}  // namespace qz::nec
