#include "necdata/deck_variation.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <system_error>
#include <thread>

#include "necdata/deck_error.h"
#include "platform/processes/signal_forwarding.h"

namespace qz::nec {
namespace {

using Clock = std::chrono::steady_clock;

// What the runs share: the next value to run, how many have ended, whether to
// stop, and the watch, called by one run at a time.
class SharedRuns {
 public:
  SharedRuns(const VariationRuns& runs, std::size_t count) : runs_(runs), count_(count) {}

  std::optional<std::size_t> next() {
    if (stopped_.load()) return std::nullopt;
    const std::size_t index = next_.fetch_add(1);
    if (index >= count_) return std::nullopt;
    return index;
  }

  void ended(bool failed) {
    ended_.fetch_add(1);
    if (failed && runs_.stopOnFailure) stopped_.store(true);
  }

  bool keepGoing() {
    if (stopped_.load()) return false;
    if (!runs_.watch) return true;
    const std::lock_guard<std::mutex> lock(watchMutex_);
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_).count();
    if (!runs_.watch(ended_.load(), static_cast<long>(elapsed))) stopped_.store(true);
    return !stopped_.load();
  }

 private:
  const VariationRuns& runs_;
  const std::size_t count_;
  const Clock::time_point start_ = Clock::now();
  std::atomic<std::size_t> next_{0};
  std::atomic<std::size_t> ended_{0};
  std::atomic<bool> stopped_{false};
  std::mutex watchMutex_;
};

// The inputs of every run.
struct RunInputs {
  const std::string& deckText;
  const std::string& fileName;
  const VariableSweep& sweep;
  const NecViewRequest& request;
  const VariationRuns& runs;
};

VariedRun runOne(const RunInputs& inputs, std::size_t index, double value, SharedRuns& shared) {
  VariedRun result{value, nullptr, std::nullopt};
  try {
    const NamedPlainDeck deck{expandDeck(inputs.deckText, SymbolSetting{inputs.sweep.name, value}), inputs.fileName};
    const auto watch = [&shared](const std::string&, long) { return shared.keepGoing(); };
    result.source = openPlainDeck(deck, inputs.request, watch, inputs.runs.askedFrequencyOnly);
    if (inputs.runs.take) {
      inputs.runs.take(index, *result.source);
      result.source.reset();
    }
  } catch (const std::exception& error) {
    // In a thread of its own nothing may escape; a failure of the computer is
    // the run's failure as much as nec2c's refusal is.
    result.source.reset();
    result.error = error.what();
  }
  return result;
}

// A value of a sweep to twelve significant digits, so that the steps of 4.9 to
// 5.3 are 4.95 and 5.0, as written, not 4.9500000000000002.
double roundedValue(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.12g", value);
  return std::strtod(text, nullptr);
}

}  // namespace

std::vector<double> VariableSweep::values() const {
  std::vector<double> values;
  const double last = static_cast<double>(std::max(count - 1, 1));
  for (int i = 0; i < count; ++i) {
    values.push_back(i + 1 == count ? stop : roundedValue(start + (stop - start) * i / last));
  }
  return values;
}

std::string variedValueText(const std::string& name, double value) {
  return name + " = " + DeckError::numberText(value);
}

unsigned runsHeldAtOnce(std::size_t frequenciesEach, int stepDeg, unsigned jobs) {
  const std::size_t rowsEach =
      std::max<std::size_t>(frequenciesEach, 1) * (wholeSphereRows / static_cast<std::size_t>(stepDeg * stepDeg));
  const std::size_t held = std::max<std::size_t>(mostPatternRows / rowsEach, 1);
  return static_cast<unsigned>(std::clamp<std::size_t>(held, 1, std::max(jobs, 1u)));
}

std::vector<VariedRun> runVariation(const std::string& deckText, const std::string& fileName,
                                    const VariableSweep& sweep, const NecViewRequest& request,
                                    const VariationRuns& runs) {
  const std::vector<double> values = sweep.values();
  std::vector<VariedRun> results(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) results[i] = {values[i], nullptr, RunCancelled().what()};
  // Held round every run, so that a signal ends the program only once every
  // run has stopped and removed its scratch folder.
  const SignalForwarding signals;
  SharedRuns shared(runs, values.size());
  const RunInputs inputs{deckText, fileName, sweep, request, runs};
  const auto work = [&] {
    while (const std::optional<std::size_t> index = shared.next()) {
      if (signals.caught()) break;
      results[*index] = runOne(inputs, *index, values[*index], shared);
      shared.ended(results[*index].error.has_value());
    }
  };
  const std::size_t threads = std::clamp<std::size_t>(runs.jobs, 1, values.size());
  std::vector<std::thread> workers;
  for (std::size_t i = 1; i < threads; ++i) {
    try {
      workers.emplace_back(work);
    } catch (const std::system_error&) {
      break;  // fewer at once, then
    }
  }
  work();
  for (std::thread& worker : workers) worker.join();
  return results;
}

}  // namespace qz::nec
