// The options of a NEC-2 source's view that qzview and nec2plt share: the
// frequency, the elevation of the azimuth cut, the azimuth of the elevation
// cut, the polarisation and the step. Both programs read them through these
// rows, with the same ranges and the same words for a refusal; each keeps the
// values where it needs them.
#pragma once

#include <string>

#include "options/option_entry.h"

namespace qz::nec {

// --frequency MHZ: above 0; with `everyFrequency` also the word "all" (every
// frequency of the run, choice code 0). `help` says what the program does with it.
OptionEntry frequencyOption(bool everyFrequency, std::string help);
OptionEntry elevationOption();     // --elevation DEG, -90 to 90
OptionEntry azimuthOption();       // --azimuth DEG, 0 to 360
OptionEntry polarizationOption();  // --polarization, a Polarization by its name
OptionEntry stepOption();          // --step 1|2, degrees
OptionEntry jobsOption();          // --jobs N, nec2c processes at once, 1 or more

}  // namespace qz::nec
