#include "plotdata/plot_file_writer.h"

#include <cstdio>

#include "plotdata/number_format.h"

namespace qz {
namespace {

constexpr const char* lineEnd = "\r\n";
constexpr std::size_t fieldsPerLine = 20;

}  // namespace

std::string cutSection(const CutValues& cut) {
  if (!gridStepOf(cut)) {
    throw PatternValueError("a plot file holds a cut at 0, 1, 2, ... or 0, 2, 4, ... degrees, not at the angles of " +
                            std::to_string(cut.points.size()) + " points given");
  }
  const CutHundredths hundredths = cutHundredths(cut);
  const std::vector<long>& points = hundredths.belowHundredths;
  std::string text = std::to_string(hundredths.referenceHundredths) + lineEnd + std::to_string(points.size()) + lineEnd;
  for (std::size_t j = 0; j < points.size(); ++j) {
    char field[24];
    std::snprintf(field, sizeof field, "%4ld", points[j]);
    text += field;
    if (j % fieldsPerLine == fieldsPerLine - 1 || j + 1 == points.size()) text += lineEnd;
  }
  return text;
}

std::string plotFileText(const PatternValues& values) {
  const std::optional<CutValues>& azimuth = values.cut(PatternCut::Azimuth);
  if (!azimuth) throw PatternValueError("a plot file needs an azimuth cut");
  std::string text = values.title + lineEnd + values.ground + lineEnd +
                     (values.frequencyMhz ? decimalText(*values.frequencyMhz) : std::string()) + lineEnd;
  for (PatternCut cut : patternCuts) {
    if (const std::optional<CutValues>& section = values.cut(cut)) {
      text += decimalText(section->angleDeg) + lineEnd + cutSection(*section);
    }
  }
  return text;
}

}  // namespace qz
