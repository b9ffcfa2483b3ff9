// The plot file of pattern values: four header lines, the azimuth section and,
// when the values have one, the elevation section, each a reference gain (the
// cut's greatest gain, in hundredths of a dBi), a point count and the points
// twenty to a line in fields of four characters (hundredths of a dB below the
// reference, at most 9999). Lines end with CR LF.
#pragma once

#include <string>

#include "plotdata/pattern_values.h"

namespace qz {

// Throws PatternValueError, also for values without an azimuth cut, which a
// plot file cannot go without, and for a cut whose points do not lie on the
// whole degrees of a step of 1 or 2.
std::string plotFileText(const PatternValues& values);

// The text of a cut's section from its reference gain line on.
std::string cutSection(const CutValues& cut);

}  // namespace qz
