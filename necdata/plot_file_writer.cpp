#include "necdata/plot_file_writer.h"

#include <algorithm>
#include <limits>

#include "platform/files/file_output.h"
#include "platform/machine/code_page_437.h"

namespace qz::nec {
namespace {

// nec2c prints this gain for a direction without radiation.
bool radiates(double gain) { return gain > noRadiationDb + 0.005; }

CutValues cutValues(double angleDeg, const std::vector<double>& gainsDbi) {
  std::vector<double> gains;
  gains.reserve(gainsDbi.size());
  for (double gain : gainsDbi) gains.push_back(radiates(gain) ? gain : noGainDbi);
  return steppedCut(angleDeg, gains);
}

}  // namespace

PatternValues patternValues(const std::string& title, const FrequencyPattern& pattern, const PatternCuts& cuts) {
  PatternValues values;
  values.title = title;
  values.ground = groundDescription(pattern.environment);
  values.frequencyMhz = *pattern.frequencyMhz;
  if (!cuts.azimuthGains.empty()) values.cut(PatternCut::Azimuth) = cutValues(*cuts.elevationDeg, cuts.azimuthGains);
  if (!cuts.elevationGains.empty())
    values.cut(PatternCut::Elevation) = cutValues(*cuts.azimuthDeg, cuts.elevationGains);
  return values;
}

std::string plotTitle(const std::string& utf8) {
  constexpr char endOfFileMark = '\x1A';
  std::string title = cp437FromUtf8Lossy(utf8);
  std::replace_if(
      title.begin(), title.end(), [](char c) { return c == '\r' || c == '\n' || c == endOfFileMark; }, '?');
  return title;
}

void writeFileWhole(const std::string& path, const std::string& text) {
  try {
    writeOutputFile(path, text);
  } catch (const FileWriteError& error) {
    throw ConversionError(error.what());
  }
}

}  // namespace qz::nec
