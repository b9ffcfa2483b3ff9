// The power nec2c computed going into the antenna at one frequency. NEC-2's
// gains are the radiated power over that power: where it is not above 0 (a
// model outside what the thin-wire method computes, such as wires as thick as
// their segments are long), nec2c prints every gain as -999.99, a pattern of
// nothing, and the user should learn why.
#pragma once

#include "necdata/nec_output.h"

namespace qz::nec {

// Throws ConversionError when the pattern's sources feed in a power that is
// not above 0, naming it and the first source's resistance. A pattern without
// sources (an incident plane wave) passes.
void requirePowerFedIn(const FrequencyPattern& pattern, double frequencyMhz);

}  // namespace qz::nec
