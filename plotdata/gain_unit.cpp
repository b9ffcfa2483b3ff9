/*
 * Any text but DBI, even an empty one, gives GainUnit's defaults.
 */
#include "plotdata/gain_unit.h"

#include "plotdata/text_rules.h"

namespace qz {

GainUnit gainUnitFor(const std::string& dbVariable) {
  if (upperCase(dbVariable) == "DBI") return GainUnit{"dBi", 0.0f};
  return GainUnit{};
}

}  // namespace qz
