// Plot file texts for tests: the data lines of a section (twenty fields of four
// characters to a line, hundredths of a dB below the reference), a section, and
// a whole file with CR LF line ends.
#pragma once

#include <functional>
#include <string>

namespace qz::testing {

// The data lines of `count` points whose field j holds `value(j)`.
std::string plotDataLines(int count, const std::function<int(int)>& value);

// A section from its reference gain line on: gain, count, data lines.
std::string plotSection(int gainHundredths, int count, const std::function<int(int)>& value);

// A plot file: title, ground, frequency 14.2, elevation of the azimuth cut 0, the
// azimuth section and, when elevationCount is not 0, the elevation section at
// azimuth 0. Every field holds field(j).
std::string plotFileText(
    const std::string& title, const std::string& ground, int azimuthGain, int azimuthCount, int elevationGain = 0,
    int elevationCount = 0, const std::function<int(int)>& field = [](int) { return 300; });

}  // namespace qz::testing
