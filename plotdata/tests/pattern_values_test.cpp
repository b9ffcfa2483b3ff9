// Pattern values as the plot file writer writes them and as the plot made of
// them holds them: the plot of the values is, number for number, the plot that
// their plot file reads as, for awkward gains, angles, frequencies and titles;
// and what no plot file can hold is refused the same way on both paths.
#include "plotdata/pattern_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/machine/code_page_437.h"
#include "plotdata/number_format.h"
#include "plotdata/plot_file_loader.h"
#include "plotdata/plot_file_writer.h"
#include "plotdata/plot_store.h"
#include "plotdata/tests/plot_comparison.h"
#include "testsupport/throws.h"

namespace qz {
namespace {

constexpr double none = -std::numeric_limits<double>::infinity();

// `count` gains: a lobe of `peakDbi` at 0 degrees, with `awkward` laid over it
// from the first point on.
std::vector<double> gains(int count, double peakDbi, const std::vector<double>& awkward = {}) {
  std::vector<double> out;
  for (int j = 0; j < count; ++j) out.push_back(peakDbi - 0.137 * std::abs(j - count / 2 - 1) * 0.5);
  for (std::size_t j = 0; j < awkward.size() && j < out.size(); ++j) out[j] = awkward[j];
  return out;
}

PatternValues valuesOf(std::string title, std::string ground, double frequencyMhz, std::optional<CutValues> azimuth,
                       std::optional<CutValues> elevation) {
  PatternValues values;
  values.title = std::move(title);
  values.ground = std::move(ground);
  values.frequencyMhz = frequencyMhz;
  values.cut(PatternCut::Azimuth) = std::move(azimuth);
  values.cut(PatternCut::Elevation) = std::move(elevation);
  return values;
}

struct RoundTripCase {
  const char* name;
  PatternValues values;
};

std::vector<RoundTripCase> roundTripCases() {
  const std::vector<double> halves = {1.005, 0.015, 2.675, -0.005, 7.125, 99.995, -0.0, 1e-9};
  return {
      {"plain",
       valuesOf("Yagi", "FREE SPACE", 14.2, steppedCut(10, gains(360, 9.87)), steppedCut(0, gains(360, 9.87)))},
      {"hundredths on their halves", valuesOf("Halves", "REAL GROUND", 7.1, steppedCut(0, gains(360, 2.675, halves)),
                                              steppedCut(90, gains(360, 1.005, halves)))},
      {"no gain and depths beyond 99.99 dB",
       valuesOf("Nulls", "PERFECT GROUND", 3.5, steppedCut(5, gains(360, 0.5, {none, -99.5, -99.485, none, -500})),
                steppedCut(5, gains(360, 0.5, {none, none, 0.5})))},
      {"the greatest gains a plot holds",
       valuesOf("Big", "FREE SPACE", 1.8, steppedCut(0, gains(180, 325)), steppedCut(0, gains(180, -325)))},
      {"step 2 and half patterns",
       valuesOf("Half", "FREE SPACE", 50, steppedCut(0, gains(91, -3.7)), steppedCut(-0.0, gains(181, -12.345)))},
      {"a half pattern at 1 degree", valuesOf("Half 1", "FREE SPACE", 50, steppedCut(0, gains(181, 4)), std::nullopt)},
      {"an azimuth cut alone", valuesOf("Ring", "REAL GROUND", 28.5, steppedCut(12.5, gains(360, 6.02)), std::nullopt)},
      {"angles and frequencies of many digits",
       valuesOf("Digits", "free space", 14.123456789, steppedCut(-89.999999, gains(360, 3)),
                steppedCut(359.123456, gains(360, 3)))},
      {"a frequency written with an exponent",
       valuesOf("Exponent", " FREE SPACE", 1234567.0, steppedCut(-90, gains(180, 0)), steppedCut(270, gains(180, 0)))},
      {"a UTF-8 title", valuesOf("Caf\xC3\xA9 beam", "FREE SPACE", 0.5, steppedCut(0, gains(360, 1)), std::nullopt)},
      {"a title of code page 437",
       valuesOf("Dip\x93le 3\xF8", "FREE SPACE", 0.5, steppedCut(0, gains(360, 1)), std::nullopt)},
  };
}

TEST(PatternValues, ThePlotIsThatOfThePlotFile) {
  for (const GainUnit& unit : {GainUnit{}, GainUnit{"dBi", 0}}) {
    for (const RoundTripCase& c : roundTripCases()) {
      SCOPED_TRACE(std::string(c.name) + ", " + unit.gainUnit);
      const AntennaPlot plot = antennaPlotOf(c.values, unit);
      EXPECT_EQ(testing::firstDifference(plot, testing::readBack(c.values, unit)), "");
      EXPECT_EQ(plot.frequencyMhz, c.values.frequencyMhz) << "the number itself, not its text";
    }
  }
}

TEST(PatternValues, TheGainNameFollowsEachCaption) {
  PatternValues values = valuesOf("T", "FREE SPACE", 14.2, steppedCut(0, gains(360, 1)), steppedCut(20, gains(360, 1)));
  values.gainName = "vertical";
  const AntennaPlot plot = antennaPlotOf(values, GainUnit{});
  EXPECT_EQ(plot.cut(PatternCut::Azimuth)->caption, "vertical") << "a cut at 0 has no angle to name";
  EXPECT_EQ(plot.cut(PatternCut::Elevation)->caption, std::string("20") + degreeSign + " azimuth, vertical");
  values.gainName.clear();
  AntennaPlot unnamed = antennaPlotOf(values, GainUnit{});
  EXPECT_EQ(unnamed.cut(PatternCut::Elevation)->caption, std::string("20") + degreeSign + " azimuth");
}

TEST(PatternValues, WhatNoPlotFileHoldsIsRefusedOnBothPaths) {
  const struct {
    std::vector<double> gains;
    const char* message;
  } cases[] = {
      {std::vector<double>(360, none), "a cut of the pattern has no radiation at all"},
      {gains(360, 325.01),
       "a cut's greatest gain, 325.01 dBi, lies outside the -325 to 325 dBi that a plot file holds"},
      {gains(360, -400), "a cut's greatest gain, -400 dBi, lies outside the -325 to 325 dBi that a plot file holds"},
      {gains(360, 900), "a cut's greatest gain, 900 dBi, lies outside the -325 to 325 dBi that a plot file holds"},
  };
  for (const auto& c : cases) {
    for (PatternCut cut : patternCuts) {
      PatternValues values =
          valuesOf("T", "FREE SPACE", 14.2, steppedCut(0, gains(360, 1)), steppedCut(0, gains(360, 1)));
      values.cut(cut) = steppedCut(0, c.gains);
      EXPECT_TRUE(testing::throws<PatternValueError>([&] { antennaPlotOf(values, GainUnit{}); }, c.message));
      EXPECT_TRUE(testing::throws<PatternValueError>([&] { plotFileText(values); }, c.message));
    }
  }
  const PatternValues elevationOnly = valuesOf("T", "FREE SPACE", 14.2, std::nullopt, steppedCut(0, gains(360, 1)));
  EXPECT_TRUE(
      testing::throws<PatternValueError>([&] { plotFileText(elevationOnly); }, "a plot file needs an azimuth cut"));
  EXPECT_FALSE(antennaPlotOf(elevationOnly, GainUnit{}).hasCut(PatternCut::Azimuth));
}

TEST(PatternValues, CutsAtTheirOwnAnglesOnAnotherStepAreResampledToThePlots) {
  PatternValues values = valuesOf("T", "FREE SPACE", 14.2, steppedCut(0, gains(180, 5)), steppedCut(0, gains(360, 5)));
  EXPECT_ANY_THROW(antennaPlotOf(values, GainUnit{})) << "as a plot file's section, 360 points do not fit 2 degrees";
  values.readAsSections = false;
  const AntennaPlot own = antennaPlotOf(values, GainUnit{});
  EXPECT_EQ(own.angleStep, 2) << "the first cut's step";
  const CutData& elevation = *own.cut(PatternCut::Elevation);
  EXPECT_EQ(elevation.pointCount, 180);
  ASSERT_TRUE(elevation.givenCut);
  EXPECT_EQ(*elevation.givenCut, *values.cut(PatternCut::Elevation));
  const CutHundredths given = cutHundredths(*values.cut(PatternCut::Elevation));
  for (int degree = 0; degree < 360; degree += 2) {
    EXPECT_EQ(elevation.gains[static_cast<std::size_t>(degree)],
              storedGainOf(static_cast<double>(given.belowHundredths[static_cast<std::size_t>(degree)])))
        << degree;
  }
  EXPECT_FALSE(own.cut(PatternCut::Azimuth)->givenCut) << "the cut on the plot's step is its own";
}

TEST(PlotFileWriter, FieldLayout) {
  EXPECT_EQ(cutSection(steppedCut(0, {10.0, -89.99, none, 9.5})), "1000\r\n4\r\n   099999999  50\r\n")
      << "fields that fill four characters touch";
  std::string zeros20;
  for (int i = 0; i < 20; ++i) zeros20 += "   0";
  std::string expected = "100\r\n181\r\n";
  for (int line = 0; line < 9; ++line) expected += zeros20 + "\r\n";
  expected += "   0\r\n";
  EXPECT_EQ(cutSection(steppedCut(0, std::vector<double>(181, 1.0))), expected)
      << "181 points end with a short line of one field";
  std::string quarter = "100\r\n91\r\n";
  for (int line = 0; line < 4; ++line) quarter += zeros20 + "\r\n";
  quarter += zeros20.substr(0, 44) + "\r\n";
  EXPECT_EQ(cutSection(steppedCut(0, std::vector<double>(91, 1.0))), quarter)
      << "91 points end with a line of 11 fields";
}

TEST(PlotFileWriter, AGainWithinWhatAPlotFileHoldsLoadsInEitherUnit) {
  // The plot takes a reference gain within 327.67 dB of its unit's zero, dBd or
  // dBi.
  for (double greatest : {325.0, -325.0, 12.3}) {
    const PatternValues values =
        valuesOf("T", "FREE SPACE", 14.2, steppedCut(0, std::vector<double>(91, greatest)), std::nullopt);
    for (const GainUnit& unit : {GainUnit{"dBi", 0}, GainUnit{}}) {
      EXPECT_NO_THROW(loadPlotFile(plotFileText(values), unit)) << greatest << " " << unit.gainUnit;
    }
  }
}

}  // namespace
}  // namespace qz
