// Figures of cuts with their own angles, as makers' files give them: on whole
// degrees the same figures as the plot of the same values; on finer or uneven
// angles the edges, peak and back where those points put them; and a plot that
// draws such a cut resampled takes its figures from the points themselves.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "analysis/cut_figures.h"
#include "plotdata/pattern_values.h"
#include "testsupport/throws.h"

namespace qz {
namespace {

using Gain = std::function<double(double)>;

// Points at `angles`, the gain a function of the angle.
CutValues cutAt(const std::vector<double>& angles, const Gain& gain, CutSpan span = CutSpan::FullCircle) {
  CutValues cut;
  cut.span = span;
  for (double angle : angles) cut.points.push_back({angle, gain(angle)});
  return cut;
}

std::vector<double> stepped(double from, double to, double step) {
  std::vector<double> angles;
  for (int k = 0; from + k * step < to - 1e-9; ++k) angles.push_back(std::round((from + k * step) * 10) / 10);
  return angles;
}

// Every degree, and every tenth of one within 10 degrees of `centre` (as a
// maker's VERTICAL 459 gives them near its beam).
std::vector<double> finerNear(int centre) {
  std::vector<double> angles;
  for (int degree = 0; degree < 360; ++degree) {
    const int apart = std::min(std::abs(degree - centre), 360 - std::abs(degree - centre));
    if (apart >= 10) {
      angles.push_back(degree);
      continue;
    }
    for (int tenth = 0; tenth < 10; ++tenth) angles.push_back(degree + tenth / 10.0);
  }
  return angles;
}

double apartFrom(double centre, double angle) {
  const double apart = std::fabs(angle - centre);
  return std::min(apart, 360 - apart);
}

// A beam towards `centre`, 0.48 dB down at 1 degree, 3 dB at 2.5, 12 dB at 5, then
// flat at -25 dB but 5 dB higher at the back.
Gain beam(double centre, double peakDbi = 10) {
  return [=](double angle) {
    const double apart = apartFrom(centre, angle);
    const double lobe = peakDbi - 0.48 * apart * apart;
    const double floor = peakDbi - 25 + (apart > 170 ? 5 : 0);
    return std::round(std::max(lobe, floor) * 100) / 100;
  };
}

TEST(OwnAngles, WholeDegreesGiveTheFiguresOfTheirPlot) {
  const struct {
    std::string what;
    CutValues cut;
  } cases[] = {
      {"a beam at 0", cutAt(stepped(0, 360, 1), beam(0))},
      {"a beam at 123", cutAt(stepped(0, 360, 1), beam(123, -4.5))},
      {"a step of 2", cutAt(stepped(0, 360, 2), beam(358))},
      {"over ground", cutAt(stepped(0, 181, 1), beam(20), CutSpan::AboveGround)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PatternValues values;
    values.ground = c.cut.span == CutSpan::AboveGround ? "OVER GROUND" : "FREE SPACE";
    // The azimuth cut sets the plot's step; over ground a flat one does.
    values.cut(PatternCut::Azimuth) =
        c.cut.span == CutSpan::AboveGround ? steppedCut(0, std::vector<double>(360, 0.0)) : c.cut;
    values.cut(PatternCut::Elevation) = c.cut;
    const CutFigures own = cutFigures(c.cut, PatternCut::Elevation);
    const CutFigures plotted = cutFigures(antennaPlotOf(values, GainUnit{}), PatternCut::Elevation);
    EXPECT_EQ(own.peakDbi, plotted.peakDbi);
    EXPECT_EQ(own.peakDirectionDeg, plotted.peakDirectionDeg);
    ASSERT_EQ(own.beam.has_value(), plotted.beam.has_value());
    if (own.beam) {
      EXPECT_EQ(own.beam->widthDeg, plotted.beam->widthDeg);
      EXPECT_EQ(own.beam->lowEdgeDeg, plotted.beam->lowEdgeDeg);
    }
    EXPECT_EQ(own.frontToBackDb, plotted.frontToBackDb);
    EXPECT_EQ(own.frontToRearDb, plotted.frontToRearDb);
    EXPECT_EQ(own.sideLobeDb, plotted.sideLobeDb);
    EXPECT_EQ(own.minorLobeDb, plotted.minorLobeDb);
    EXPECT_EQ(own.takeoffDeg, plotted.takeoffDeg);
    EXPECT_EQ(own.stepDeg, plotted.stepDeg);
  }
}

TEST(OwnAngles, FinerPointsPutTheEdgesWhereTheyLie) {
  // On whole degrees the -3 dB edge falls between 2 (-1.92) and 3 (-4.32), at
  // 2.45; a tenth of a degree apart it is the point at 2.5 itself.
  const CutFigures whole = cutFigures(cutAt(stepped(0, 360, 1), beam(0)), PatternCut::Azimuth);
  const CutFigures finer = cutFigures(cutAt(finerNear(0), beam(0)), PatternCut::Azimuth);
  ASSERT_TRUE(whole.beam && finer.beam);
  EXPECT_EQ(whole.beam->widthDeg, 4.9);
  EXPECT_EQ(finer.beam->widthDeg, 5.0);
  EXPECT_EQ(finer.beam->lowEdgeDeg, 357.5);
  EXPECT_EQ(finer.beam->highEdgeDeg, 2.5);
  EXPECT_EQ(finer.stepDeg, 0) << "uneven angles have no step";
  EXPECT_EQ(finer.points, static_cast<int>(finerNear(0).size()));
  EXPECT_EQ(finer.referenceDbi, 10);
}

TEST(OwnAngles, APeakBetweenWholeDegreesKeepsItsAngle) {
  const CutFigures figures = cutFigures(cutAt(finerNear(0), beam(359.9)), PatternCut::Azimuth);
  EXPECT_EQ(figures.peakDirectionDeg, 359.9);
  ASSERT_TRUE(figures.beam);
  EXPECT_EQ(figures.beam->widthDeg, 5.0);
  // The back, 179.9, lies between 179 and 180, both 20 dB down: 20 dB.
  EXPECT_EQ(figures.frontToBackDb, 20.0);
  EXPECT_EQ(figures.frontToRearDb, 20.0);
}

TEST(OwnAngles, TheBackBetweenTwoPointsIsTheLineBetweenThem) {
  // Points every 10 degrees; the peak at 5 has its back at 185, between 180
  // (-20 dB) and 190 (-30 dB).
  const Gain gain = [](double angle) {
    if (angle == 5) return 0.0;
    if (angle == 180) return -20.0;
    if (angle == 190) return -30.0;
    return -40.0;
  };
  std::vector<double> angles = stepped(0, 360, 10);
  angles.insert(angles.begin() + 1, 5);
  const CutFigures figures = cutFigures(cutAt(angles, gain), PatternCut::Azimuth);
  EXPECT_EQ(figures.peakDirectionDeg, 5);
  EXPECT_EQ(figures.frontToBackDb, 25.0);
}

TEST(OwnAngles, AResampledPlotTakesItsFiguresFromTheGivenPoints) {
  PatternValues values;
  values.ground = "FREE SPACE";
  values.cut(PatternCut::Azimuth) = cutAt(finerNear(0), beam(359.9));
  const AntennaPlot plot = antennaPlotOf(values, GainUnit{});
  const CutData& data = *plot.cut(PatternCut::Azimuth);
  ASSERT_TRUE(data.givenCut) << "the plot keeps the points it draws resampled";
  EXPECT_EQ(data.pointCount, 360);
  EXPECT_EQ(data.referenceGain, 10.0f) << "the reference is the greatest gain given, at 359.9";
  const CutFigures figures = cutFigures(plot, PatternCut::Azimuth);
  EXPECT_EQ(figures.peakDirectionDeg, 359.9);
  EXPECT_EQ(figures.points, static_cast<int>(finerNear(0).size()));
  EXPECT_EQ(figures.referenceDbi, 10);
}

TEST(OwnAngles, ACutWithoutRadiationHasNoFigures) {
  const CutValues none = cutAt({0, 90}, [](double) { return noGainDbi; });
  EXPECT_TRUE(testing::throws<FiguresError>([&] { cutFigures(none, PatternCut::Elevation); },
                                            "the elevation cut has no radiation"));
}

}  // namespace
}  // namespace qz
