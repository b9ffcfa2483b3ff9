// A deck's sweep run as slices on several nec2c processes at once gives the
// very numbers of one run of the whole sweep, and a source opened for the
// frequency asked for alone runs nec2c at that frequency only (led in by the
// one before it), with the numbers of the whole run there.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "necdata/nec_run.h"
#include "necdata/nec_source.h"
#include "testsupport/scratch_directory.h"

namespace qz::nec {
namespace {

namespace fs = std::filesystem;

fs::path sourceDir() {
  const char* dir = std::getenv("QZVIEW_SOURCE_DIR");
  return dir ? fs::path(dir) : fs::path(".");
}

bool haveNec2c() { return std::system("command -v nec2c >/dev/null 2>&1") == 0; }

bool sameBits(const PatternRow& a, const PatternRow& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Over ground, with loads and a transmission line: every number of every
// frequency, rows, sources and currents, bit for bit.
TEST(SweepRun, SlicesRunAtOnceGiveTheNumbersOfOneRun) {
  if (!haveNec2c()) GTEST_SKIP() << "nec2c is not installed";
  const std::string deck = (sourceDir() / "necdata/tests/decks/loaded-line.nec").string();
  CutRequest request;
  request.stepDeg = 2;
  Nec2cRun one, sliced;
  one.jobs = 1;
  sliced.jobs = 3;
  const NecRun whole = runDeck(deck, request, std::nullopt, true, one);
  const NecRun slices = runDeck(deck, request, std::nullopt, true, sliced);
  ASSERT_EQ(whole.output.patterns.size(), 7u);
  ASSERT_EQ(slices.output.patterns.size(), 7u);
  for (std::size_t f = 0; f < 7; ++f) {
    const FrequencyPattern& a = whole.output.patterns[f];
    const FrequencyPattern& b = slices.output.patterns[f];
    EXPECT_EQ(a.frequencyMhz, b.frequencyMhz) << f;
    EXPECT_EQ(a.environment, b.environment) << f;
    ASSERT_EQ(a.rows.size(), b.rows.size()) << f;
    for (std::size_t i = 0; i < a.rows.size(); ++i) ASSERT_TRUE(sameBits(a.rows[i], b.rows[i])) << f << " " << i;
    ASSERT_EQ(a.sources.size(), 1u);
    ASSERT_EQ(b.sources.size(), 1u);
    EXPECT_EQ(a.sources[0].impedance, b.sources[0].impedance) << f;
    EXPECT_EQ(a.sources[0].powerWatts, b.sources[0].powerWatts) << f;
    ASSERT_EQ(a.currents.currents.size(), b.currents.currents.size()) << f;
    for (std::size_t i = 0; i < a.currents.currents.size(); ++i) {
      EXPECT_EQ(a.currents.currents[i].magnitude, b.currents.currents[i].magnitude) << f << " " << i;
      EXPECT_EQ(a.currents.currents[i].phaseDeg, b.currents.currents[i].phaseDeg) << f << " " << i;
    }
    EXPECT_EQ(a.currents.loads.size(), b.currents.loads.size()) << f;
    ASSERT_NE(structureOf(slices.output, b), nullptr);
    EXPECT_EQ(structureOf(slices.output, b)->segments.size(), structureOf(whole.output, a)->segments.size());
  }
}

// nec2c on PATH as a stand-in that notes the FR cards of its deck, then runs
// the real nec2c on it.
TEST(SweepRun, OnlyTheFrequencyAskedForIsRun) {
  if (!haveNec2c()) GTEST_SKIP() << "nec2c is not installed";
  qz::testing::ScratchDirectory scratch;
  const fs::path noted = scratch.path() / "cards.txt";
  {
    std::ofstream script(scratch.path() / "nec2c");
    script << "#!/bin/sh\ngrep '^FR' \"${1#-i}\" >>\"" << noted.string() << "\"\nexec \"" << [] {
      std::string path;
      for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"}) {
        if (fs::exists(fs::path(dir) / "nec2c")) return (fs::path(dir) / "nec2c").string();
      }
      return path;
    }() << "\" \"$@\"\n";
  }
  fs::permissions(scratch.path() / "nec2c", fs::perms::owner_all);
  const std::string previous = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", (scratch.path().string() + ":" + previous).c_str(), 1);
  NecViewRequest request;
  request.stepDeg = 2;
  request.frequencyMhz = 26.6;
  request.onlyAskedFrequency = true;
  const std::string deck = (sourceDir() / "necdata/tests/decks/loaded-line.nec").string();
  const std::shared_ptr<NecSource> source = openNecSource(deck, request);
  ::setenv("PATH", previous.c_str(), 1);
  EXPECT_EQ(source->frequencyCount(), 1u);
  EXPECT_EQ(source->pattern().frequencyMhz, 26.6);
  std::ifstream in(noted);
  const std::string cards((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(cards, "FR 0 7 0 0 26.0 0.3\nFR 0 1 0 0 26 0\nFR 0 1 0 0 26.3 0\nFR 0 1 0 0 26.6 0\n")
      << "one run: the deck's card, the lead-ins at the frequencies before, and 26.6 MHz";
  CutRequest wholeRequest;
  wholeRequest.stepDeg = 2;
  Nec2cRun one;
  one.jobs = 1;
  const NecRun whole = runDeck(deck, wholeRequest, std::nullopt, true, one);
  const PatternRows& asked = source->pattern().rows;
  const PatternRows& there = whole.output.patterns.at(2).rows;
  ASSERT_EQ(asked.size(), there.size());
  for (std::size_t i = 0; i < asked.size(); ++i) ASSERT_TRUE(sameBits(asked[i], there[i])) << i;
}

}  // namespace
}  // namespace qz::nec
