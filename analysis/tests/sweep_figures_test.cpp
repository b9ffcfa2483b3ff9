// Plot files taken together as a sweep: frequency order, the SWR of each
// frequency from its impedance and the ranges within 2 and 1.5.
#include <gtest/gtest.h>

#include "analysis/file_figures.h"

namespace qz {
namespace {

// Title and warning are built from the name, so a test can tell whether they stayed with their
// plot after sorting.
NamedFigures plotAt(const std::string& name, std::optional<double> frequencyMhz) {
  FileFigures figures;
  figures.file = name;
  figures.title = "Title of " + name;
  figures.ground = "FREE SPACE";
  figures.frequencyMhz = frequencyMhz;
  figures.cuts = {CutFigures{}};
  figures.warnings = {"w " + name};
  return {name, figures};
}

TEST(PlotSweep, FrequenciesInRisingOrderThoseWithoutLast) {
  // The first plot given, c, has the highest frequency, so naming the sweep after the first file
  // given can be told from naming it after the lowest frequency. The two plots without a frequency
  // must keep their given order at the end.
  const FileFigures sweep = plotSweep({plotAt("c", 14.3), plotAt("none1", std::nullopt), plotAt("a", 14.0),
                                       plotAt("none2", std::nullopt), plotAt("b", 14.15)},
                                      75);
  EXPECT_EQ(sweep.kind, EntryKind::Sweep);
  EXPECT_EQ(sweep.file, "c") << "named after the first file given";
  EXPECT_EQ(sweep.title, "Title of c");
  EXPECT_EQ(sweep.lineImpedanceOhm, 75);
  std::vector<std::string> order;
  for (const FrequencyFigures& f : sweep.frequencies) {
    order.push_back(f.file);
    EXPECT_EQ(f.warnings, std::vector<std::string>{"w " + f.file});
    EXPECT_FALSE(f.swr) << "a plot file has no impedance";
  }
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "none1", "none2"}));
  EXPECT_TRUE(sweep.swrWithin2.empty());
}

TEST(PlotSweep, SwrAndRangesFromTheImpedanceOnTheLine) {
  // The line impedance is left at its default, and the first set of expected ratios holds only if
  // that is 50 ohm.
  FileFigures sweep;
  sweep.kind = EntryKind::Sweep;
  // 25, 50 and 100 ohm loads: SWR 2, 1 and 2 on 50 ohm; 3, 1.5 and 1.33 on 75.
  const double loads[] = {25, 50, 100};
  for (int i = 0; i < 3; ++i) {
    FrequencyFigures f;
    f.frequencyMhz = 7.0 + 0.1 * i;
    f.impedance = Impedance{loads[i], 0};
    sweep.frequencies.push_back(f);
  }
  finishSweep(sweep);
  // Stops the test before the optional is dereferenced below.
  ASSERT_EQ(sweep.frequencies[0].swr.has_value(), true);
  EXPECT_NEAR(*sweep.frequencies[0].swr, 2.0, 1e-12);
  EXPECT_NEAR(*sweep.frequencies[1].swr, 1.0, 1e-12);
  EXPECT_NEAR(*sweep.frequencies[2].swr, 2.0, 1e-12);
  // Both end samples have a ratio of 2, and a ratio equal to the limit counts as within, so one
  // range covers the whole sweep.
  ASSERT_EQ(sweep.swrWithin2.size(), 1u);
  EXPECT_EQ(sweep.swrWithin2[0].lowMhz, 7.0);
  EXPECT_EQ(sweep.swrWithin2[0].highMhz, 7.2);
  ASSERT_EQ(sweep.swrWithin1p5.size(), 1u);
  // The ratio falls from 2 to 1 between 7.0 and 7.1 and rises again by 7.2, so 1.5 is crossed
  // halfway, at 7.05 and 7.15.
  EXPECT_EQ(sweep.swrWithin1p5[0].lowMhz, 7.05);
  EXPECT_EQ(sweep.swrWithin1p5[0].highMhz, 7.15);

  sweep.lineImpedanceOhm = 75;
  // Finishing the same sweep again must work the ratios out anew from the impedances and replace
  // the old ranges; appended ones would fail the size check below.
  finishSweep(sweep);
  EXPECT_NEAR(*sweep.frequencies[0].swr, 3.0, 1e-12);
  EXPECT_NEAR(*sweep.frequencies[1].swr, 1.5, 1e-12);
  ASSERT_EQ(sweep.swrWithin1p5.size(), 1u);
  // 3 at 7.0 to 1.5 at 7.1: the range begins at 7.1; 1.5 to 4/3 stays within up to 7.2.
  EXPECT_EQ(sweep.swrWithin1p5[0].lowMhz, 7.1);
  EXPECT_EQ(sweep.swrWithin1p5[0].highMhz, 7.2);
}

}  // namespace
}  // namespace qz
