/*
 * Builds plot file text from the inside out: data lines go into a section, and one or two sections
 * follow the header lines, with the same field function for both.
 */
#include "testsupport/plot_file_builder.h"

#include <cstdio>

namespace qz::testing {

std::string plotDataLines(int count, const std::function<int(int)>& value) {
  std::string text;
  for (int j = 0; j < count; ++j) {
    char field[16];
    std::snprintf(field, sizeof field, "%4d", value(j));
    text += field;
    // One test covers full lines and the last one, so 40 fields end in a single CR LF, not two.
    if (j % 20 == 19 || j == count - 1) text += "\r\n";
  }
  return text;
}

std::string plotSection(int gainHundredths, int count, const std::function<int(int)>& value) {
  return std::to_string(gainHundredths) + "\r\n" + std::to_string(count) + "\r\n" + plotDataLines(count, value);
}

std::string plotFileText(const std::string& title, const std::string& ground, int azimuthGain, int azimuthCount,
                         int elevationGain, int elevationCount, const std::function<int(int)>& field) {
  std::string text = title + "\r\n" + ground + "\r\n14.2\r\n0\r\n" + plotSection(azimuthGain, azimuthCount, field);
  if (elevationCount > 0) text += "0\r\n" + plotSection(elevationGain, elevationCount, field);
  return text;
}

}  // namespace qz::testing
