// A maker's file as qzview's cuts: GAIN in dBi less each attenuation, at
// qzview's azimuth and elevation.
#include "patternfiles/msi_cuts.h"

#include <gtest/gtest.h>

namespace qz::patternfiles {
namespace {

TEST(MsiCuts, TurnsTheFilesAnglesIntoQzviewsAndItsAttenuationsIntoGains) {
  const MsiFile file = parseMsiFile(
      "NAME X\nGAIN 10 dBd\n"
      "HORIZONTAL 4\n0 0\n90 3\n302 1.5\n359.9 0.25\n"
      "VERTICAL 3\n0 0.5\n5 0\n270 20\n");
  const MsiCuts cuts = msiCuts(file);
  EXPECT_EQ(cuts.peakDbi, 12.15);
  const std::vector<std::pair<double, double>> azimuth = {{0, 12.15}, {0.1, 11.9}, {58, 10.65}, {270, 9.15}};
  ASSERT_EQ(cuts.azimuth.points.size(), azimuth.size());
  for (std::size_t i = 0; i < azimuth.size(); ++i) {
    EXPECT_EQ(cuts.azimuth.points[i].angleDeg, azimuth[i].first) << i;
    EXPECT_EQ(cuts.azimuth.points[i].gainDbi, azimuth[i].second) << i;
  }
  ASSERT_TRUE(cuts.elevation);
  // The beam 5 degrees below the horizon in front is qzview's elevation 355;
  // the file's 270 (straight up) is qzview's 90.
  const std::vector<std::pair<double, double>> elevation = {{0, 11.65}, {90, -7.85}, {355, 12.15}};
  ASSERT_EQ(cuts.elevation->points.size(), elevation.size());
  for (std::size_t i = 0; i < elevation.size(); ++i) {
    EXPECT_EQ(cuts.elevation->points[i].angleDeg, elevation[i].first) << i;
    EXPECT_EQ(cuts.elevation->points[i].gainDbi, elevation[i].second) << i;
  }
}

TEST(MsiCuts, AFileWithoutGainOrVerticalSectionIsDrawnAgainst0Dbi) {
  const MsiCuts cuts = msiCuts(parseMsiFile("NAME X\nHORIZONTAL 2\n0 0\n180 12.5\n"));
  EXPECT_EQ(cuts.peakDbi, 0.0);
  EXPECT_EQ(cuts.azimuth.points.back().gainDbi, -12.5);
  EXPECT_FALSE(cuts.elevation);
}

TEST(MsiCuts, SaysWhichCutsAreDrawnFromAResampling) {
  std::string everyDegree;
  for (int degree = 0; degree < 360; ++degree) everyDegree += std::to_string(degree) + " 1\n";
  std::string everyOther;
  for (int degree = 0; degree < 360; degree += 2) everyOther += std::to_string(degree) + " 1\n";
  const struct {
    std::string what;
    std::string file;
    std::vector<std::string> warnings;
  } cases[] = {
      {"whole degrees and four points",
       "NAME X\nHORIZONTAL 360\n" + everyDegree + "VERTICAL 4\n0 0\n0.5 1\n90 3\n180 5\n",
       {"the elevation cut's 4 points are drawn resampled to whole degrees, on straight lines in dB; its figures are "
        "computed on the points"}},
      {"both at whole degrees", "NAME X\nHORIZONTAL 360\n" + everyDegree + "VERTICAL 360\n" + everyDegree, {}},
      {"both every 2 degrees", "NAME X\nHORIZONTAL 180\n" + everyOther + "VERTICAL 180\n" + everyOther, {}},
      {"every 2 degrees beside every degree",
       "NAME X\nHORIZONTAL 180\n" + everyOther + "VERTICAL 360\n" + everyDegree,
       {"the elevation cut's 360 points are drawn resampled to every 2 degrees, on straight lines in dB; its "
        "figures are computed on the points"}},
  };
  for (const auto& c : cases) {
    const AntennaPlot plot = antennaPlotOf(msiPatternValues(parseMsiFile(c.file)), GainUnit{});
    EXPECT_EQ(resamplingWarnings(plot), c.warnings) << c.what;
  }
}

TEST(MsiCuts, TheFileIsShownByItsNameFrequencyAndGround) {
  std::string floor;
  for (int degree = 0; degree < 360; ++degree) {
    floor += std::to_string(degree) + (degree > 0 && degree < 180 ? " 99.99\n" : " 0\n");
  }
  const PatternValues values = msiPatternValues(
      parseMsiFile("NAME Panel 3\nFREQUENCY 1.8 GHz\nGAIN 10 dBi\nHORIZONTAL 2\n0 0\n180 20\nVERTICAL 360\n" + floor));
  EXPECT_EQ(values.title, "Panel 3");
  EXPECT_EQ(values.frequencyMhz, 1800);
  EXPECT_EQ(values.ground, "OVER GROUND") << "no radiation below the horizon: the file's 1 to 179";
  ASSERT_TRUE(values.cut(PatternCut::Elevation));
  EXPECT_EQ(values.cut(PatternCut::Elevation)->span, CutSpan::AboveGround);
  EXPECT_FALSE(values.readAsSections);
  const AntennaPlot plot = antennaPlotOf(values, GainUnit{});
  EXPECT_EQ(plot.frequencyLabel, "1800 MHz");
  EXPECT_TRUE(plot.endsAtGround(PatternCut::Elevation));
  const PatternValues bare = msiPatternValues(parseMsiFile("HORIZONTAL 2\n0 0\n180 20\n"));
  EXPECT_EQ(bare.ground, "FREE SPACE");
  EXPECT_EQ(antennaPlotOf(bare, GainUnit{}).frequencyLabel, "") << "a file without FREQUENCY shows none";
}

TEST(MsiCuts, AnglesTurnTheSameWayBothWays) {
  const std::pair<double, double> cases[] = {{0, 0}, {360, 0}, {90, 270}, {302, 58}, {359.9, 0.1}, {0.01, 359.99}};
  for (const auto& [file, qzview] : cases) {
    EXPECT_EQ(turnedAngleDeg(file), qzview) << file;
    if (file < 360) {
      EXPECT_EQ(turnedAngleDeg(qzview), file) << file;
    }
  }
}

}  // namespace
}  // namespace qz::patternfiles
