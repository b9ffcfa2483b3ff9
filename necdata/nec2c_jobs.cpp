#include "necdata/nec2c_jobs.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <numeric>
#include <thread>

#include "platform/processes/signal_forwarding.h"

namespace qz::nec {
namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::milliseconds watchInterval{10};
constexpr std::chrono::seconds progressInterval{5};

std::string atFrequency(double frequencyMhz) {
  char text[64];
  std::snprintf(text, sizeof text, " (at %.3f MHz)", frequencyMhz);
  return text;
}

// What the runs share: which job comes next, how far each has come, the first
// failure, and whether every run is to stop.
class JobBoard {
 public:
  explicit JobBoard(const std::vector<Nec2cJob>& jobs) : jobs_(jobs), reached_(jobs.size()), outputs_(jobs.size()) {}

  // Runs jobs until none is left or the runs are stopped.
  void work(const Nec2cRun& run) {
    for (std::size_t i = next_++; i < jobs_.size() && !stopped_; i = next_++) runJob(i, run);
    ++finishedWorkers_;
  }

  void stop() { stopped_ = true; }
  int finishedWorkers() const { return finishedWorkers_; }

  Nec2cProgress progress() {
    int reached = 0;
    for (const std::atomic<int>& count : reached_) reached += count;
    const std::lock_guard<std::mutex> lock(mutex_);
    return Nec2cProgress::together(latestMhz_, reached);
  }

  const std::optional<std::string>& failure() const { return failure_; }
  std::vector<NecOutput> takeOutputs() { return std::move(outputs_); }

 private:
  void runJob(std::size_t i, const Nec2cRun& run) {
    const Nec2cJob& job = jobs_[i];
    Nec2cRun one = run;
    one.frequencyCount = job.frequencyCount;
    std::optional<double> at;
    one.watch = [&](const Nec2cProgress& progress, long) {
      reached_[i] = std::max(0, progress.frequenciesReached() - job.leadIn);
      if (progress.frequencyMhz() && progress.frequencyMhz() != at) {
        at = progress.frequencyMhz();
        const std::lock_guard<std::mutex> lock(mutex_);
        latestMhz_ = at;
      }
      return !stopped_;
    };
    try {
      outputs_[i] = runNec2cOfSeveral(job.deck, one);
      reached_[i] = job.frequencyCount;
    } catch (const RunCancelled&) {
      // Stopped because another run failed, or the caller stopped them all.
    } catch (const std::exception& error) {
      const std::optional<double> where = at ? at : job.firstFrequencyMhz;
      fail(error.what() + (where ? atFrequency(*where) : std::string()));
    }
  }

  void fail(const std::string& reason) {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!failure_) failure_ = reason;
    stopped_ = true;
  }

  const std::vector<Nec2cJob>& jobs_;
  std::atomic<std::size_t> next_ = 0;
  std::atomic<bool> stopped_ = false;
  std::atomic<int> finishedWorkers_ = 0;
  std::vector<std::atomic<int>> reached_;
  std::vector<NecOutput> outputs_;
  std::mutex mutex_;
  std::optional<double> latestMhz_;
  std::optional<std::string> failure_;
};

// Joins the threads on every way out, the runs stopped first.
class Workers {
 public:
  explicit Workers(JobBoard& board) : board_(board) {}
  ~Workers() {
    board_.stop();
    for (std::thread& thread : threads_) thread.join();
  }
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;
  void start(int count, const Nec2cRun& run) {
    for (int i = 0; i < count; ++i) threads_.emplace_back([this, &run] { board_.work(run); });
  }
  void join() {
    for (std::thread& thread : threads_) thread.join();
    threads_.clear();
  }

 private:
  JobBoard& board_;
  std::vector<std::thread> threads_;
};

}  // namespace

unsigned onlineProcessors() { return static_cast<unsigned>(std::max(1L, ::sysconf(_SC_NPROCESSORS_ONLN))); }

std::vector<NecOutput> runNec2cJobs(const std::vector<Nec2cJob>& jobs, const Nec2cRun& run) {
  if (jobs.empty()) return {};
  // Declared first, so that it ends the program by a caught signal only after
  // every run has stopped and its scratch folder is gone.
  SignalForwarding signals;
  JobBoard board(jobs);
  const int workers =
      std::min(run.jobs > 0 ? run.jobs : static_cast<int>(onlineProcessors()), static_cast<int>(jobs.size()));
  bool cancelled = false;
  {
    Workers threads(board);
    threads.start(workers, run);
    const Clock::time_point start = Clock::now();
    Clock::time_point nextReport = start + progressInterval;
    while (board.finishedWorkers() < workers) {
      std::this_thread::sleep_for(watchInterval);
      if (signals.caught()) board.stop();
      const Clock::time_point now = Clock::now();
      if (run.watch) {
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - start).count();
        if (!cancelled && !run.watch(board.progress(), static_cast<long>(elapsed))) {
          cancelled = true;
          board.stop();
        }
      } else if (now >= nextReport) {
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now - start).count();
        (run.progress ? *run.progress : std::cerr)
            << run.caller << ": " << progressLine(seconds, board.progress(), run.frequencyCount) << std::endl;
        nextReport = now + progressInterval;
      }
    }
    threads.join();
  }
  if (signals.caught()) throw ConversionError("interrupted");
  if (cancelled) throw RunCancelled();
  if (board.failure()) throw ConversionError(*board.failure());
  return board.takeOutputs();
}

}  // namespace qz::nec
