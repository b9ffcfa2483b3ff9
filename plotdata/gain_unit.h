// The unit of the "0 dB = " legends: dBd (2.15 dB below dBi) unless the
// environment variable DB holds "DBI" in any letter case.
#pragma once

#include <string>

namespace qz {

struct GainUnit {
  std::string gainUnit = "dBd";
  float gainUnitOffset = 2.15f;
};

GainUnit gainUnitFor(const std::string& dbVariable);

}  // namespace qz
