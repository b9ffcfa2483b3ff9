// Figures only of the points a file gave: which angles of a cut hold data by the
// section's count and step, figures of plot files that leave angles empty (which the
// screen draws at the reference), and the warnings of files that depart from the format.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/cut_figures.h"
#include "analysis/file_figures.h"
#include "analysis/taken_cut.h"
#include "analysis/tests/plot_fixture.h"

namespace qz {
namespace {

TEST(TakenCut, AnglesWithDataFollowTheCountAndStep) {
  struct GivenCase {
    int count;
    int step;
    bool overGround;
    int givenCount;
    const char* missing;
  };
  const GivenCase cases[] = {
      {360, 1, false, 360, ""},
      {181, 1, false, 360, ""},
      {180, 2, false, 180, ""},
      {91, 2, false, 180, ""},
      {91, 2, true, 91, ""},
      {360, 1, true, 181, ""},
      {100, 2, false, 100, "200\u00b0 to 358\u00b0"},
      {91, 1, false, 181, "91\u00b0 to 269\u00b0"},
      {91, 1, true, 91, "91\u00b0 to 180\u00b0"},
      {180, 1, false, 180, "180\u00b0 to 359\u00b0"},
      {181, 2, false, 180, ""},
      {1, 2, true, 1, "2\u00b0 to 180\u00b0"},
      {0, 1, false, 360, ""},
  };
  const PlotCut gains{};
  for (const GivenCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.count << " points at " << c.step << (c.overGround ? " over ground" : ""));
    const TakenCut cut(gains, c.step, c.overGround, c.count);
    EXPECT_EQ(cut.givenCount(), c.givenCount);
    EXPECT_EQ(missingAnglesText(cut), c.missing);
    EXPECT_TRUE(cut.given(0));
  }
}

TEST(TakenCut, WalksStopWhereTheDataEnds) {
  const PlotCut gains{};
  const TakenCut arc(gains, 1, false, 91);  // 0 to 90 and, mirrored, 270 to 359
  EXPECT_EQ(arc.next(0, Way::Lower), 359) << "round through 0";
  EXPECT_EQ(arc.next(90, Way::Higher), std::nullopt);
  EXPECT_FALSE(arc.atGround(90, Way::Higher)) << "no data is not the ground";
  const TakenCut ground(gains, 2, true, 91);
  EXPECT_EQ(ground.next(0, Way::Lower), std::nullopt);
  EXPECT_TRUE(ground.atGround(0, Way::Lower));
  EXPECT_TRUE(ground.atGround(90, Way::Higher));
  EXPECT_EQ(ground.pointAt(180), 90);
  EXPECT_EQ(ground.pointAt(181), std::nullopt);
}

// A plot file of the given sections, reference 10 dBi, fields from field(j).
std::string plotText(const std::string& ground, int azimuthCount, const std::function<int(int)>& azimuth,
                     int elevationCount = 0, const std::function<int(int)>& elevation = {}) {
  std::string text = "T\r\n" + ground + "\r\n14.2\r\n0\r\n1000\r\n" + std::to_string(azimuthCount) + "\r\n" +
                     testing::plotDataLines(azimuthCount, azimuth);
  if (elevationCount > 0) {
    text +=
        "0\r\n1000\r\n" + std::to_string(elevationCount) + "\r\n" + testing::plotDataLines(elevationCount, elevation);
  }
  return text;
}

TEST(CutFigures, AnglesWithoutDataTakeNoPart) {
  // Elevation: 91 points read 1 degree apart after an azimuth of 360, so 91 to 180
  // hold nothing; the screen draws them at the reference, 0 dB, above every point given.
  const auto elevation = [](int j) { return j == 20 ? 100 : 300; };
  const AntennaPlot plot = testing::loadText(plotText(
      "AVERAGE", 360, [](int) { return 0; }, 91, elevation));
  const CutFigures figures = cutFigures(plot, PatternCut::Elevation);
  EXPECT_EQ(figures.points, 91);
  EXPECT_EQ(figures.peakDbi, 9.0);
  EXPECT_EQ(figures.peakDirectionDeg, 20.0);
  EXPECT_FALSE(figures.beam) << "the higher walk runs into angles without data";
  EXPECT_FALSE(figures.frontToBackDb) << "no data at 160";
  EXPECT_FALSE(figures.frontToRearDb) << "no data beyond the zenith";
  EXPECT_FALSE(figures.sideLobeDb);
  EXPECT_EQ(figures.takeoffDeg, 20.0);
}

TEST(CutFigures, AShortFullPatternHasFiguresOfItsDataOnly) {
  // 100 points 2 degrees apart: 0 to 198 hold a lobe at 100, 200 to 358 nothing.
  const auto field = [](int j) { return std::min(std::abs(j - 50) * 200, 4000); };
  const CutFigures figures = cutFigures(testing::loadText(plotText("FREE SPACE", 100, field)), PatternCut::Azimuth);
  EXPECT_EQ(figures.points, 100);
  EXPECT_EQ(figures.peakDirectionDeg, 100.0);
  ASSERT_TRUE(figures.beam);
  EXPECT_EQ(figures.beam->widthDeg, 6.0);
  EXPECT_FALSE(figures.frontToBackDb) << "no data at 280";
  EXPECT_EQ(figures.frontToRearDb, 40.0) << "the rear the file gave: 0 to 8 and 192 to 198";
  EXPECT_FALSE(figures.sideLobeDb) << "the back lobe cannot be told";
}

TEST(FileFigures, WarningsNameEachDepartureFromTheFormat) {
  struct WarningCase {
    const char* name;
    std::string text;
    std::vector<std::string> warnings;
  };
  const auto zero = [](int) { return 0; };
  std::string oddFields = plotText("FREE SPACE", 360, zero);
  oddFields.replace(oddFields.find("   0\r\n") - 4 * 19 + 4 * 3, 4, "12.5");  // point 3 of the first line
  std::string manyOdd = plotText("FREE SPACE", 360, zero);
  manyOdd.replace(manyOdd.find("   0\r\n") - 4 * 19, 4 * 12, std::string(4 * 12, 'x'));
  std::vector<std::string> manyWarnings;
  for (int j = 0; j < 10; ++j) {
    manyWarnings.push_back("azimuth point " + std::to_string(j) + " (" + std::to_string(j) +
                           "\u00b0): \"xxxx\" is not a number, read as 0");
  }
  manyWarnings.push_back("and 2 more texts that are not numbers");
  std::string oddGain = plotText("FREE SPACE", 360, zero);
  oddGain.replace(oddGain.find("1000"), 4, "ab");
  const WarningCase cases[] = {
      {"a plain file", plotText("FREE SPACE", 360, zero, 181, zero), {}},
      {"a count of 100",
       plotText("FREE SPACE", 100, zero),
       {"azimuth section: 100 points, not 91, 180, 181 or 360, read 2\u00b0 apart as a full pattern",
        "azimuth cut: no data at 200\u00b0 to 358\u00b0"}},
      {"an elevation section of another step",
       plotText("AVERAGE", 360, zero, 91, zero),
       {"elevation section: 91 points imply a step of 2\u00b0, but the azimuth section's 360 points set 1\u00b0, "
        "so they are read 1\u00b0 apart",
        "elevation cut: no data at 91\u00b0 to 180\u00b0"}},
      {"a field that is no whole number",
       oddFields,
       {"azimuth point 3 (3\u00b0): \"12.5\" is not a number, read as 12.5"}},
      {"a reference gain that is no number", oddGain, {"azimuth reference gain: \"ab\" is not a number, read as 0"}},
      {"twelve fields that are no numbers", manyOdd, manyWarnings},
      {"FREE SPACE but for a blank",
       plotText(" FREE SPACE", 360, zero),
       {"ground line \" FREE SPACE\" differs from FREE SPACE only by blanks and is taken as over ground"}},
      {"FREESPACE",
       plotText("freespace", 360, zero),
       {"ground line \"freespace\" differs from FREE SPACE only by blanks and is taken as over ground"}},
      {"another ground", plotText("FREE SPACE 2", 360, zero), {}},
  };
  for (const WarningCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(fileFigures("f.plt", testing::loadText(c.text)).warnings, c.warnings);
  }
}

TEST(FileFigures, APlotMadeInMemoryHasNoWarnings) {
  const testing::Pattern flat = [](int) { return 0.0; };
  EXPECT_TRUE(plotWarnings(testing::patternPlot(flat, flat, 2, true)).empty());
}

}  // namespace
}  // namespace qz

namespace qz {
namespace {

// Random cuts of every count and step, over ground and not, with plateaus and
// gaps: the figures end, and hold what their definitions promise.
TEST(CutFigures, RandomCutsKeepTheDefinitionsPromises) {
  std::uint32_t seed = 12345;
  const auto next = [&seed](std::uint32_t range) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % range;
  };
  for (int trial = 0; trial < 3000; ++trial) {
    AntennaPlot plot =
        testing::patternPlot([](int) { return 0.0; }, [](int) { return 0.0; }, 1 + next(2) % 2, next(2) == 0);
    const int levels = 1 + static_cast<int>(next(6));  // few levels make plateaus and ties
    for (int a = 0; a <= 360; ++a) {
      plot.cut(PatternCut::Azimuth)->gains[static_cast<std::size_t>(a)] =
          -static_cast<float>(next(static_cast<std::uint32_t>(levels)) * 3);
      plot.cut(PatternCut::Elevation)->gains[static_cast<std::size_t>(a)] =
          plot.cut(PatternCut::Azimuth)->gains[static_cast<std::size_t>(a)];
    }
    const int maxCount = plot.angleStep == 1 ? 361 : 181;
    plot.cut(PatternCut::Azimuth)->pointCount = 1 + static_cast<int>(next(static_cast<std::uint32_t>(maxCount)));
    plot.cut(PatternCut::Elevation)->pointCount = 1 + static_cast<int>(next(static_cast<std::uint32_t>(maxCount)));
    for (const PatternCut which : patternCuts) {
      SCOPED_TRACE(::testing::Message() << "trial " << trial << " " << cutNames(which).name);
      const CutFigures f = cutFigures(plot, which);
      const bool overGround = which == PatternCut::Elevation && plot.overGround;
      const TakenCut cut(plot.cut(which)->gains, plot.angleStep, overGround, plot.cut(which)->pointCount);
      double best = -1e9;
      for (int k = 0; k < cut.count(); ++k) {
        if (cut.given(k)) best = std::max(best, static_cast<double>(cut.level(k)));
      }
      const std::optional<int> peak = cut.pointAt(static_cast<int>(f.peakDirectionDeg));
      ASSERT_TRUE(peak) << "the direction is an angle with data";
      EXPECT_EQ(cut.level(*peak), best);
      if (f.beam) {
        EXPECT_GT(f.beam->widthDeg, 0);
        EXPECT_LE(f.beam->widthDeg, 360);
        EXPECT_GE(f.beam->lowEdgeDeg, 0);
        EXPECT_LT(f.beam->highEdgeDeg, 360);
      }
      if (f.sideLobeDb) {
        ASSERT_TRUE(f.minorLobeDb) << "a side lobe is a minor lobe";
        EXPECT_LE(*f.sideLobeDb, *f.minorLobeDb);
        EXPECT_LE(*f.sideLobeDb, 0);
        ASSERT_TRUE(f.sideLobeDirectionDeg);
        EXPECT_TRUE(cut.pointAt(static_cast<int>(*f.sideLobeDirectionDeg)));
      }
      EXPECT_LE(f.minorLobeDb.value_or(0), 0);
      EXPECT_GE(f.frontToBackDb.value_or(0), 0);
      EXPECT_GE(f.frontToRearDb.value_or(0), 0);
      EXPECT_LE(f.points, which == PatternCut::Azimuth ? plot.cut(PatternCut::Azimuth)->pointCount
                                                       : plot.cut(PatternCut::Elevation)->pointCount);
    }
  }
}

}  // namespace
}  // namespace qz
