// The standing-wave ratio of known loads and the ranges of a sweep under a limit.
#include "analysis/impedance.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qz {
namespace {

TEST(StandingWaveRatio, KnownLoads) {
  struct LoadCase {
    Impedance load;
    double lineOhm;
    // An empty value means that no ratio is expected, as opposed to a wrong or very high one.
    std::optional<double> ratio;
  };
  // The 50+j50 row comes from the reflection: |50j / (100+50j)|² = 2500 / 12500 = 0.2, so its root
  // goes into (1 + r) / (1 - r).
  const LoadCase cases[] = {
      {{50, 0}, 50, 1.0},
      {{25, 0}, 50, 2.0},
      {{100, 0}, 50, 2.0},
      {{25, 0}, 75, 3.0},
      {{50, 0}, 75, 1.5},
      {{100, 0}, 75, 4.0 / 3.0},
      {{50, 50}, 50, (1 + std::sqrt(0.2)) / (1 - std::sqrt(0.2))},
      {{73, 0}, 50, 1.46},
      {{0, 50}, 50, std::nullopt},   // a pure reactance reflects everything
      {{-10, 5}, 50, std::nullopt},  // more comes back than goes in
      {{-50, 0}, 50, std::nullopt},  // Z = -Z0
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.load.resistanceOhm << "+j" << c.load.reactanceOhm << " on " << c.lineOhm);
    const std::optional<double> ratio = standingWaveRatio(c.load, c.lineOhm);
    // ASSERT ends the test on a mismatch, because the lines below dereference both optionals.
    ASSERT_EQ(ratio.has_value(), c.ratio.has_value());
    if (ratio) {
      EXPECT_NEAR(*ratio, *c.ratio, 1e-12);
    }
  }
  // The reflection is about 0.3308 here, which gives about 1.9887; the reported value must be that
  // rounded to 1.99.
  EXPECT_EQ(reportedRatio(*standingWaveRatio({34.86, -25.05}, 50)), 1.99);
}

TEST(StandingWaveRatio, RangesWithinALimitHaveInterpolatedEdges) {
  struct RangeCase {
    const char* name;
    std::vector<SwrSample> samples;
    double limit;
    std::vector<std::pair<double, double>> ranges;
  };
  // For a limit of 2, 2.5 to 1.5 crosses halfway, at 14.05, and 1.8 to 2.6 crosses after a quarter
  // of the step, at 14.225.
  const std::vector<SwrSample> dip = {{14.0, 2.5}, {14.1, 1.5}, {14.2, 1.8}, {14.3, 2.6}};
  // A sample without a ratio gives nothing to interpolate towards, so the range beside it starts
  // at 3 itself, not between 2 and 3.
  const RangeCase cases[] = {
      {"a dip under 2", dip, 2.0, {{14.05, 14.225}}},
      {"touching 1.5 at one frequency", dip, 1.5, {{14.1, 14.1}}},
      {"under 1.2 nowhere", dip, 1.2, {}},
      {"within at both ends of the sweep", {{7.0, 1.1}, {7.1, 1.3}, {7.2, 1.2}}, 2.0, {{7.0, 7.2}}},
      {"two ranges", {{1, 1.0}, {2, 3.0}, {3, 1.0}, {4, 3.0}}, 2.0, {{1, 1.5}, {2.5, 3.5}}},
      {"beside a frequency without a ratio", {{1, 3.0}, {2, std::nullopt}, {3, 1.5}, {4, 2.5}}, 2.0, {{3, 3.5}}},
      {"no ratio at all", {{1, std::nullopt}, {2, std::nullopt}}, 2.0, {}},
      {"no samples", {}, 2.0, {}},
      {"exactly the limit is within", {{1, 2.0}, {2, 4.0}}, 2.0, {{1, 1}}},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<FrequencyRange> ranges = rangesWithin(c.samples, c.limit);
    // The loop indexes the expected ranges by the actual count, so the sizes must match first.
    ASSERT_EQ(ranges.size(), c.ranges.size());
    for (std::size_t i = 0; i < ranges.size(); ++i) {
      EXPECT_EQ(ranges[i].lowMhz, c.ranges[i].first);
      EXPECT_EQ(ranges[i].highMhz, c.ranges[i].second);
    }
  }
}

}  // namespace
}  // namespace qz
