#include "necdata/fed_power.h"

#include <gtest/gtest.h>

#include <vector>

namespace qz::nec {
namespace {

FrequencyPattern fedWith(const std::vector<double>& watts) {
  FrequencyPattern pattern;
  for (const double power : watts) {
    SourceParameters source;
    source.tag = 1;
    source.segment = 6;
    source.impedance = {power > 0 ? 73.1 : -259.6, 42.5};
    source.powerWatts = power;
    pattern.sources.push_back(source);
  }
  return pattern;
}

TEST(FedPower, APatternOfNoPowerFedInSaysWhy) {
  const struct {
    std::vector<double> watts;
    bool refused;
  } cases[] = {
      {{0.0068}, false},       {{}, false},  // an incident plane wave: no source
      {{0.01, -0.002}, false},               // a phased array's element that gives power back
      {{-0.0005233}, true},    {{0.0}, true}, {{0.002, -0.002}, true},
  };
  for (const auto& c : cases) {
    if (!c.refused) {
      EXPECT_NO_THROW(requirePowerFedIn(fedWith(c.watts), 14.15));
      continue;
    }
    EXPECT_THROW(requirePowerFedIn(fedWith(c.watts), 14.15), ConversionError);
  }
  try {
    requirePowerFedIn(fedWith({-0.0005233}), 658);
    FAIL();
  } catch (const ConversionError& error) {
    EXPECT_STREQ(error.what(),
                 "at 658.000 MHz nec2c computed an input power of -0.0005233 W (the resistance at the source on tag "
                 "1, segment 6 is -259.6 ohms), so it gives no gain: the model breaks NEC-2's modelling rules; see "
                 "qzview-model(5) (wire radii against segment lengths, junctions, patches)");
  }
}

}  // namespace
}  // namespace qz::nec
