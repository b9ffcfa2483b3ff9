#include "necdata/fed_power.h"

#include <cstdio>
#include <string>

#include "necdata/nec_run.h"

namespace qz::nec {
namespace {

// "-160", "1.3e+14": a power or resistance as a message gives it.
std::string roundText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4g", value);
  return text;
}

}  // namespace

void requirePowerFedIn(const FrequencyPattern& pattern, double frequencyMhz) {
  if (pattern.sources.empty()) return;
  double watts = 0;
  for (const SourceParameters& source : pattern.sources) watts += source.powerWatts;
  if (watts > 0) return;
  const SourceParameters& first = pattern.sources.front();
  throw ConversionError(
      "at " + frequencyText(frequencyMhz) + " MHz nec2c computed an input power of " + roundText(watts) +
      " W (the resistance at the source on tag " + std::to_string(first.tag) + ", segment " +
      std::to_string(first.segment) + " is " + roundText(first.impedance.real()) +
      " ohms), so it gives no gain: the model breaks NEC-2's modelling rules; see qzview-model(5) (wire radii "
      "against segment lengths, junctions, patches)");
}

}  // namespace qz::nec
