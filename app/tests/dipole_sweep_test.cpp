// A known answer of the feed point against frequency: a half-wave dipole in free
// space, swept by nec2c over 13.6 to 14.8 MHz, has its resistance near 73 ohms
// where its reactance changes sign, and there its SWR on 50 ohms is least.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "analysis/file_figures.h"
#include "necdata/nec_run.h"
#include "testsupport/scratch_directory.h"

namespace qz {
namespace {

bool haveNec2c() { return std::system("command -v nec2c >/dev/null 2>&1") == 0; }

TEST(DipoleSweep, ResonanceHasTheLeastSwrAndAbout73Ohms) {
  if (!haveNec2c()) GTEST_SKIP() << "nec2c is not installed";
  testing::ScratchDirectory scratch;
  const std::filesystem::path deck = scratch.path() / "dipole.nec";
  std::ofstream(deck) << "CM Half-wave dipole in free space\nCE\n"
                         "GW 1 31 0 -5.278 0 0 5.278 0 0.001\nGE 0\nEX 0 1 16 0 1 0\nFR 0 13 0 0 13.6 0.1\nEN\n";
  nec::CutRequest request;
  request.stepDeg = 2;
  const nec::NecRun run = nec::runDeck(deck.string(), request, std::nullopt, true);
  FileFigures sweep;
  sweep.kind = EntryKind::Sweep;
  for (const nec::FrequencyPattern& pattern : run.output.patterns) {
    ASSERT_FALSE(pattern.sources.empty());
    FrequencyFigures frequency;
    frequency.frequencyMhz = pattern.frequencyMhz;
    frequency.impedance = Impedance{pattern.sources.front().impedance.real(), pattern.sources.front().impedance.imag()};
    sweep.frequencies.push_back(frequency);
  }
  ASSERT_EQ(sweep.frequencies.size(), 13u);
  finishSweep(sweep);

  std::size_t least = 0, smallestReactance = 0;
  for (std::size_t i = 0; i < sweep.frequencies.size(); ++i) {
    const FrequencyFigures& f = sweep.frequencies[i];
    ASSERT_TRUE(f.swr) << *f.frequencyMhz;
    if (*f.swr < *sweep.frequencies[least].swr) least = i;
    if (std::fabs(f.impedance->reactanceOhm) <
        std::fabs(sweep.frequencies[smallestReactance].impedance->reactanceOhm)) {
      smallestReactance = i;
    }
  }
  EXPECT_EQ(least, smallestReactance) << "the SWR is least at resonance";
  const FrequencyFigures& resonance = sweep.frequencies[least];
  EXPECT_NEAR(*resonance.frequencyMhz, 13.8, 0.15);
  EXPECT_NEAR(resonance.impedance->resistanceOhm, 73.0, 3.0);
  EXPECT_NEAR(*resonance.swr, 73.0 / 50.0, 0.06);
  // Within 2 around resonance, edges between the sweep's frequencies; within 1.5 only near it.
  ASSERT_EQ(sweep.swrWithin2.size(), 1u);
  EXPECT_LT(sweep.swrWithin2.front().lowMhz, 13.8);
  EXPECT_GT(sweep.swrWithin2.front().highMhz, 13.8);
  ASSERT_EQ(sweep.swrWithin1p5.size(), 1u);
  EXPECT_GT(sweep.swrWithin1p5.front().lowMhz, sweep.swrWithin2.front().lowMhz);
  EXPECT_LT(sweep.swrWithin1p5.front().highMhz, sweep.swrWithin2.front().highMhz);
}

}  // namespace
}  // namespace qz
