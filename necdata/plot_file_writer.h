// Plot files of NEC-2 patterns: the typed values of one frequency's cuts, the
// plot's title from a run's comment, and the writing of a plot file.
#pragma once

#include <string>

#include "necdata/nec_output.h"
#include "necdata/pattern_cuts.h"
#include "plotdata/number_format.h"
#include "plotdata/pattern_values.h"

namespace qz::nec {

using qz::decimalText;

// The values of the cuts of one frequency's pattern, titled `title` (code page
// 437): those of the cuts that are not left out, the azimuth cut at the cuts'
// elevation and the elevation cut at their azimuth. Directions without
// radiation have no gain.
PatternValues patternValues(const std::string& title, const FrequencyPattern& pattern, const PatternCuts& cuts);

// Writes the plot file: a regular file (or a new name) through a temporary name,
// so a failure leaves no partial file; a device or FIFO directly, never replaced;
// a directory is refused.
void writeFileWhole(const std::string& path, const std::string& text);

// A plot title in code page 437 from UTF-8 text: "?" for each character that
// does not map, and for those that would end the line or the file (CR, LF and
// Ctrl-Z, which code page 437 shows as symbols).
std::string plotTitle(const std::string& utf8);

}  // namespace qz::nec
