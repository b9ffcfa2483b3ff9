// A sweep as slices run at once: the slices made of its frequencies, their
// outputs joined, and the runs of several stand-ins for nec2c (small shell
// scripts) stopped together by a failure, a watch or a signal, leaving nothing.
#include "necdata/nec2c_jobs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "necdata/sweep_slices.h"
#include "testsupport/scratch_directory.h"

namespace qz::nec {
namespace {

namespace fs = std::filesystem;

TEST(SweepSlices, TheJobsShareTheFrequenciesInOrderWithinTheSizeOfAnOutput) {
  const struct {
    std::size_t frequencies;
    int jobs;
    int stepDeg;
    std::vector<std::size_t> sizes;
  } cases[] = {
      {64, 15, 1, {5, 5, 5, 5, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}},
      {3, 8, 1, {1, 1, 1}},  // never more slices than frequencies
      {1, 4, 1, {1}},
      {0, 4, 1, {}},
      {1000, 1, 1, std::vector<std::size_t>(9, 111)},  // 1000 = 9 x 111 + 1
      {1000, 15, 2, std::vector<std::size_t>(15, 66)},
  };
  for (const auto& c : cases) {
    std::vector<double> frequencies;
    for (std::size_t i = 0; i < c.frequencies; ++i) frequencies.push_back(14.0 + 0.01 * static_cast<double>(i));
    const std::vector<std::vector<double>> slices = sweepSlices(frequencies, c.jobs, c.stepDeg);
    std::vector<std::size_t> sizes;
    std::vector<double> joined;
    for (const std::vector<double>& slice : slices) {
      sizes.push_back(slice.size());
      EXPECT_LE(slice.size(), mostFrequenciesASlice(c.stepDeg));
      joined.insert(joined.end(), slice.begin(), slice.end());
    }
    EXPECT_EQ(joined, frequencies) << c.frequencies << " " << c.jobs;
    if (c.frequencies == 1000 && c.jobs == 1) {
      EXPECT_EQ(sizes.size(), 9u);
      EXPECT_EQ(sizes.front(), 112u);
      continue;
    }
    if (c.frequencies == 1000) {
      EXPECT_EQ(sizes.front(), 67u);
      EXPECT_EQ(sizes.back(), 66u);
      continue;
    }
    EXPECT_EQ(sizes, c.sizes) << c.frequencies << " " << c.jobs;
  }
}

TEST(SweepSlices, JoinedOutputsKeepEachSlicesStructureForItsTables) {
  std::vector<NecOutput> slices(2);
  slices[0].firstComment = "first";
  slices[0].complete = slices[1].complete = true;
  for (NecOutput& slice : slices) {
    slice.structures.emplace_back();
    slice.patterns.emplace_back().currents.structure = 0;
  }
  slices[0].patterns[0].frequencyMhz = 14.0;
  slices[1].patterns[0].frequencyMhz = 14.1;
  slices[1].frequenciesWithoutPattern = {14.2};
  slices[1].lastFrequencyMhz = 14.2;
  const NecOutput whole = joinedOutputs(std::move(slices));
  EXPECT_EQ(whole.firstComment, "first");
  ASSERT_EQ(whole.patterns.size(), 2u);
  EXPECT_EQ(whole.patterns[1].frequencyMhz, 14.1);
  EXPECT_EQ(whole.structures.size(), 2u);
  EXPECT_EQ(whole.patterns[1].currents.structure, 1u);
  EXPECT_EQ(whole.frequenciesWithoutPattern, std::vector<double>{14.2});
  EXPECT_EQ(whole.lastFrequencyMhz, 14.2);
  EXPECT_TRUE(whole.complete);
}

// A stand-in for nec2c that gets -iDECK -oOUTPUT: it adds its process number to
// pids beside itself, crashes on a deck that holds BAD, and else prints the
// frequency headings of its deck's FR cards and waits.
fs::path standIn(const fs::path& dir) {
  const fs::path script = dir / "fake-nec2c";
  std::ofstream(script) << "#!/bin/sh\ndeck=${1#-i}\nout=${2#-o}\necho $$ >>\"" << (dir / "pids").string() << "\"\n"
                        << "if grep -q BAD \"$deck\"; then sleep 0.3; echo 'nec2c: segmentation fault'; exit 11; fi\n"
                        << "printf '  NUMERICAL ELECTROMAGNETICS CODE\\n' >\"$out\"\n"
                        << "for f in $(awk '$1 == \"FR\" { print $6 }' \"$deck\"); do\n"
                        << "  printf '  FREQUENCY : %s MHz\\n' \"$f\" >>\"$out\"\ndone\nexec sleep 30\n";
  fs::permissions(script, fs::perms::owner_all);
  return script;
}

bool anyProcessLeft(const fs::path& pids) {
  std::ifstream in(pids);
  for (pid_t pid = 0; in >> pid;) {
    if (pid > 0 && (::kill(pid, 0) == 0 || errno != ESRCH)) return true;
  }
  return false;
}

// Runs with TMPDIR in a folder of the test's own, which is empty after.
class Nec2cJobs : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(temporary_);
    if (const char* previous = std::getenv("TMPDIR")) kept_ = previous;
    ::setenv("TMPDIR", temporary_.c_str(), 1);
  }
  void TearDown() override {
    if (kept_) {
      ::setenv("TMPDIR", kept_->c_str(), 1);
    } else {
      ::unsetenv("TMPDIR");
    }
  }
  std::vector<Nec2cJob> jobs(const std::vector<std::string>& decks) {
    std::vector<Nec2cJob> made;
    double first = 27.0;
    for (const std::string& deck : decks) {
      made.push_back({deck, 2, first});
      first += 0.1;
    }
    return made;
  }

  qz::testing::ScratchDirectory scratch_;
  fs::path temporary_ = scratch_.path() / "tmp";
  std::optional<std::string> kept_;
};

const std::string twoFrequencies = "FR 0 1 0 0 27.0 0\nFR 0 1 0 0 27.05 0\nEN\n";

TEST_F(Nec2cJobs, OneFailureStopsEveryRunAndIsToldWithItsFrequency) {
  Nec2cRun run{standIn(scratch_.path()).string()};
  run.jobs = 4;
  std::ostringstream progress;
  run.progress = &progress;
  try {
    runNec2cJobs(jobs({twoFrequencies, twoFrequencies, "CM BAD\nFR 0 1 0 0 27.2 0\nEN\n", twoFrequencies}), run);
    FAIL() << "no error";
  } catch (const ConversionError& error) {
    EXPECT_EQ(std::string(error.what()), run.program + " crashed (segmentation fault) (at 27.200 MHz)");
  }
  EXPECT_TRUE(fs::is_empty(temporary_)) << "every scratch folder is gone";
  EXPECT_FALSE(anyProcessLeft(scratch_.path() / "pids")) << "every nec2c was stopped";
}

TEST_F(Nec2cJobs, AWatchSeesEveryRunsFrequenciesAndStopsThemAll) {
  Nec2cRun run{standIn(scratch_.path()).string()};
  run.jobs = 2;  // the third waits for a place, and never starts
  int most = 0;
  run.watch = [&](const Nec2cProgress& progress, long elapsedMs) {
    most = std::max(most, progress.frequenciesReached());
    return most < 4 && elapsedMs < 10000;
  };
  EXPECT_THROW(runNec2cJobs(jobs({twoFrequencies, twoFrequencies, twoFrequencies}), run), RunCancelled);
  EXPECT_EQ(most, 4) << "two runs of two frequencies each";
  EXPECT_TRUE(fs::is_empty(temporary_));
  EXPECT_FALSE(anyProcessLeft(scratch_.path() / "pids"));
  std::ifstream pids(scratch_.path() / "pids");
  int started = 0;
  for (pid_t pid = 0; pids >> pid;) ++started;
  EXPECT_EQ(started, 2);
}

TEST_F(Nec2cJobs, ASignalStopsEveryRunAndEndsTheProgramByIt) {
  const fs::path program = standIn(scratch_.path());
  EXPECT_EXIT(
      {
        Nec2cRun run{program.string()};
        run.jobs = 3;
        run.watch = [](const Nec2cProgress& progress, long) {
          if (progress.frequenciesReached() == 6) ::kill(::getpid(), SIGTERM);
          return true;
        };
        runNec2cJobs(jobs({twoFrequencies, twoFrequencies, twoFrequencies}), run);
        std::exit(0);
      },
      ::testing::KilledBySignal(SIGTERM), "^interrupted\n$");
  EXPECT_TRUE(fs::is_empty(temporary_));
  EXPECT_FALSE(anyProcessLeft(scratch_.path() / "pids"));
}

}  // namespace
}  // namespace qz::nec
