// The band page of the antenna shown: the feed point (the first source) of its
// NEC run at each of the run's frequencies, in rising frequency, with the one
// shown now as the present frequency, on the line of --z0 when given, else of
// the deck's Z0 card, else of 50 ohms. A plot file has none.
#pragma once

#include <optional>

#include "display/antenna_pages.h"
#include "display/band_page.h"

namespace qz {

std::optional<BandPage> bandPageOf(const Antenna& antenna, std::optional<double> givenLineImpedanceOhm);

}  // namespace qz
