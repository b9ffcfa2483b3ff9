#include "patternfiles/planner_files.h"

#include <algorithm>
#include <cmath>

#include "analysis/cut_figures.h"
#include "analysis/figure_numbers.h"
#include "necdata/plot_file_writer.h"
#include "patternfiles/msi_cuts.h"
#include "platform/files/file_output.h"

namespace qz::patternfiles {
namespace {

constexpr const char* windowsLineEnd = "\r\n";
constexpr int quarterTurnDeg = 90;
constexpr int splatHighestDeg = -10;  // 10 degrees above the horizon
constexpr int splatLowestDeg = 90;    // the nadir
constexpr int fieldDecimals = 6;

// qzview's angle of the file's whole degree `degree` (clockwise, or downwards).
std::size_t turnedIndex(int degree) { return static_cast<std::size_t>((degreesRound - degree) % degreesRound); }

std::string figureText(const std::optional<double>& value) { return value ? fixedDecimals(*value, 1) : ""; }

void appendKey(std::string& text, std::string_view key, const std::string& value) {
  if (value.empty()) return;
  text += std::string(key) + " " + value + windowsLineEnd;
}

void appendSection(std::string& text, std::string_view key, const std::array<long, degreesRound>& below) {
  text += std::string(key) + " 360" + windowsLineEnd;
  for (int degree = 0; degree < degreesRound; ++degree) {
    text += std::to_string(degree) + " " + hundredthsText(below[turnedIndex(degree)]) + windowsLineEnd;
  }
}

// The field of a gain `below` hundredths of a dB under the file's reference.
std::string fieldText(long below) {
  const double field = below >= deepestHundredths ? 0 : std::pow(10.0, -static_cast<double>(below) / 2000);
  return fixedDecimals(field, fieldDecimals);
}

long leastBelow(const std::array<long, degreesRound>& below) { return *std::min_element(below.begin(), below.end()); }

// The figures of a cut as written; nothing for one without radiation.
std::optional<CutFigures> figuresOf(const CutValues& cut, PatternCut which) {
  try {
    return cutFigures(cut, which);
  } catch (const FiguresError&) {
    return std::nullopt;
  }
}

std::optional<double> beamwidthOf(const std::optional<CutFigures>& figures) {
  return figures && figures->beam ? std::optional(figures->beam->widthDeg) : std::nullopt;
}

}  // namespace

std::string msiFileText(const PlannerPattern& pattern) {
  const PlannerCuts cuts = plannerCuts(pattern, "an MSI file needs for its VERTICAL section");
  const std::optional<CutFigures> azimuth = figuresOf(cuts.azimuth, PatternCut::Azimuth);
  const std::optional<CutFigures> elevation = figuresOf(cuts.elevation, PatternCut::Elevation);
  std::string text = "NAME " + oneLine(pattern.name) + windowsLineEnd;
  if (pattern.frequencyMhz) appendKey(text, "FREQUENCY", nec::decimalText(*pattern.frequencyMhz));
  appendKey(text, "H_WIDTH", figureText(beamwidthOf(azimuth)));
  appendKey(text, "V_WIDTH", figureText(beamwidthOf(elevation)));
  appendKey(text, "FRONT_TO_BACK", figureText(azimuth ? azimuth->frontToBackDb : std::nullopt));
  appendKey(text, "GAIN", hundredthsText(cuts.peakHundredths) + " dBi");
  appendKey(text, "COMMENT", oneLine(pattern.comment));
  appendSection(text, "HORIZONTAL", cuts.azimuthBelow);
  appendSection(text, "VERTICAL", cuts.elevationBelow);
  return text;
}

std::string radioMobileText(const PlannerPattern& pattern) {
  const PlannerCuts cuts = plannerCuts(pattern, "a Radio Mobile .ant file needs for its vertical plane");
  std::string text;
  for (int degree = 0; degree < degreesRound; ++degree) {
    text += hundredthsText(-cuts.azimuthBelow[turnedIndex(degree)]) + windowsLineEnd;
  }
  // Line 361 + k is the elevation 90 - k, taken round the circle.
  for (int k = 0; k < degreesRound; ++k) {
    const auto elevation = static_cast<std::size_t>((quarterTurnDeg - k + degreesRound) % degreesRound);
    text += hundredthsText(-cuts.elevationBelow[elevation]) + windowsLineEnd;
  }
  return text;
}

SplatFiles splatFileTexts(const PlannerPattern& pattern) {
  const PlannerCuts cuts = plannerCuts(pattern, "SPLAT! needs for its .el file");
  SplatFiles files{"0.0\n", "0.0 0.0\n"};
  const long azimuthLeast = leastBelow(cuts.azimuthBelow);
  for (int degree = 0; degree < degreesRound; ++degree) {
    files.azimuth +=
        std::to_string(degree) + " " + fieldText(cuts.azimuthBelow[turnedIndex(degree)] - azimuthLeast) + "\n";
  }
  const long elevationLeast = leastBelow(cuts.elevationBelow);
  for (int angle = splatHighestDeg; angle <= splatLowestDeg; ++angle) {
    // SPLAT!'s angles grow below the horizon, qzview's above it.
    const long below = cuts.elevationBelow[turnedIndex(angle < 0 ? angle + degreesRound : angle)];
    files.elevation += fixedDecimals(angle, 1) + " " + fieldText(below - elevationLeast) + "\n";
  }
  return files;
}

std::optional<std::pair<std::string, std::string>> splatFileNames(const std::string& path) {
  if (path.size() < 3) return std::nullopt;
  const std::string base = path.substr(0, path.size() - 3);
  const std::string extension = path.substr(path.size() - 3);
  if (extension == ".az" || extension == ".el") return std::pair(base + ".az", base + ".el");
  if (extension == ".AZ" || extension == ".EL") return std::pair(base + ".AZ", base + ".EL");
  return std::nullopt;
}

void writeFilePair(const std::string& firstPath, const std::string& firstText, const std::string& secondPath,
                   const std::string& secondText) {
  ReplacingFile first(firstPath);
  ReplacingFile second(secondPath);
  first.write(firstText);
  second.write(secondText);
  first.commit();
  second.commit();
}

}  // namespace qz::patternfiles
