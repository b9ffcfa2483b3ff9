// Cuts with their own angles: which lie on a plot file's whole degrees, a half
// pattern with its mirror image, and the resampling the screen draws (points
// kept where they lie on a degree, straight lines in dB between them, the wrap
// through 0, and no gain where a cut has none).
#include "plotdata/cut_values.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace qz {
namespace {

CutValues cutOf(std::vector<GainPoint> points, CutSpan span = CutSpan::FullCircle) {
  return CutValues{0, std::move(points), span};
}

std::vector<GainPoint> everyDegree(int count, double stepDeg) {
  std::vector<GainPoint> points;
  for (int k = 0; k < count; ++k) points.push_back({k * stepDeg, -k / 100.0});
  return points;
}

TEST(CutValues, OnlyPointsWhereAPlotFilePutsThemLieOnItsGrid) {
  const struct {
    std::string what;
    CutValues cut;
    std::optional<int> step;
  } cases[] = {
      {"360 points at 1 degree", cutOf(everyDegree(360, 1)), 1},
      {"180 points at 2 degrees", cutOf(everyDegree(180, 2)), 2},
      {"181 points at 1 degree", cutOf(everyDegree(181, 1), CutSpan::HalfMirrored), 1},
      {"91 points at 2 degrees", cutOf(everyDegree(91, 2), CutSpan::AboveGround), 2},
      {"180 points at 1 degree, which a plot file reads at 2", cutOf(everyDegree(180, 1)), std::nullopt},
      {"72 points at 5 degrees", cutOf(everyDegree(72, 5)), std::nullopt},
      {"3600 points at 0.1 degree", cutOf(everyDegree(3600, 0.1)), std::nullopt},
      {"whole degrees not from 0", cutOf({{1, 0}, {2, 0}, {3, 0}}), std::nullopt},
      {"steppedCut's own", steppedCut(10, std::vector<double>(360, 1.5)), 1},
  };
  for (const auto& c : cases) EXPECT_EQ(gridStepOf(c.cut), c.step) << c.what;
}

TEST(CutValues, SteppedCutsTakeTheStepAndHalfOfTheirCount) {
  const CutValues half = steppedCut(5, std::vector<double>(91, 2.0));
  EXPECT_EQ(half.span, CutSpan::HalfMirrored);
  EXPECT_EQ(half.points.back(), (GainPoint{180, 2.0}));
  const CutValues full = steppedCut(5, std::vector<double>(180, 2.0));
  EXPECT_EQ(full.span, CutSpan::FullCircle);
  EXPECT_EQ(full.points[1].angleDeg, 2);
}

TEST(CutValues, AHalfPatternSpansTheCircleWithItsMirrorImage) {
  const std::vector<GainPoint> points = spannedPoints(cutOf({{0, 1}, {90, 2}, {180, 3}}, CutSpan::HalfMirrored));
  EXPECT_EQ(points, (std::vector<GainPoint>{{0, 1}, {90, 2}, {180, 3}, {270, 2}}));
  EXPECT_EQ(spannedPoints(cutOf({{0, 1}, {90, 2}}, CutSpan::AboveGround)).size(), 2u) << "over ground as it is";
}

std::optional<double> gainAt(const CutValues& cut, int degree) {
  for (const GainPoint& point : cut.points) {
    if (point.angleDeg == degree) return hasGain(point.gainDbi) ? std::optional(point.gainDbi) : std::nullopt;
  }
  ADD_FAILURE() << "no point at " << degree;
  return std::nullopt;
}

TEST(CutValues, ResamplingKeepsPointsOnTheDegreesAndDrawsStraightLinesInDbBetween) {
  struct Case {
    std::string what;
    CutValues cut;
    int stepDeg;
    std::vector<std::pair<int, std::optional<double>>> expected;
  };
  const Case cases[] = {
      {"a step of 2 degrees", cutOf({{0, 10}, {2, 6}, {4, 10}}), 1, {{1, 8.0}, {3, 8.0}, {2, 6.0}}},
      {"round through 0", cutOf({{10, 0}, {350, -10}}), 1, {{0, -5.0}, {355, -7.5}, {5, -2.5}}},
      {"points between degrees", cutOf({{0.5, 1}, {1.5, 3}, {359.5, 1}}), 1, {{1, 2.0}, {0, 1.0}}},
      {"one point all round", cutOf({{90, 4}}), 1, {{0, 4.0}, {270, 4.0}}},
      {"no gain beside", cutOf({{0, 5}, {10, noGainDbi}}), 1, {{0, 5.0}, {5, std::nullopt}, {10, std::nullopt}}},
      {"above ground only",
       cutOf({{0, -20}, {90, 0}, {180, -20}}, CutSpan::AboveGround),
       1,
       {{45, -10.0}, {180, -20.0}}},
      {"above ground, short of the zenith",
       cutOf({{0, -20}, {60, 0}}, CutSpan::AboveGround),
       1,
       {{30, -10.0}, {61, {}}}},
      {"a half pattern with its mirror",
       cutOf({{0, 0}, {180, -20}}, CutSpan::HalfMirrored),
       2,
       {{90, -10.0}, {270, -10.0}}},
      {"at 2 degrees", cutOf({{0, 0}, {3, -3}}), 2, {{2, -2.0}, {358, -3.0 + 3.0 * 355 / 357}}},
  };
  for (const Case& c : cases) {
    const CutValues resampled = resampledCut(c.cut, c.stepDeg);
    const bool aboveGround = c.cut.span == CutSpan::AboveGround;
    EXPECT_EQ(resampled.span, aboveGround ? CutSpan::AboveGround : CutSpan::FullCircle) << c.what;
    const int count = aboveGround ? 180 / c.stepDeg + 1 : 360 / c.stepDeg;
    EXPECT_EQ(resampled.points.size(), static_cast<std::size_t>(count)) << c.what;
    EXPECT_TRUE(gridStepOf(resampled) || aboveGround) << c.what;
    for (const auto& [degree, gain] : c.expected) {
      const std::optional<double> got = gainAt(resampled, degree);
      ASSERT_EQ(got.has_value(), gain.has_value()) << c.what << " at " << degree;
      if (gain) {
        EXPECT_NEAR(*got, *gain, 1e-12) << c.what << " at " << degree;
      }
    }
  }
}

TEST(CutValues, ACutWithoutPointsResamplesToNoGain) {
  for (const GainPoint& point : resampledCut(CutValues{}, 1).points) EXPECT_FALSE(hasGain(point.gainDbi));
}

}  // namespace
}  // namespace qz
