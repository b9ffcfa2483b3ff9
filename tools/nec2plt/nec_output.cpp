#include "tools/nec2plt/nec_output.h"

#include <cmath>
#include <cstdio>
#include <sstream>

namespace qz::nec {
namespace {

std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// theta, phi, vertical, horizontal and total gain, when the line starts with them.
std::optional<PatternRow> patternRow(const std::string& line) {
  std::istringstream in(line);
  double values[5];
  for (double& value : values) {
    if (!(in >> value)) return std::nullopt;
  }
  return PatternRow{values[0], values[1], values[4]};
}

// The number after the colon of a line such as "CONDUCTIVITY:  5.000E-03 MHOS/METER".
std::optional<double> valueAfterColon(const std::string& line) {
  const std::size_t colon = line.find(':');
  if (colon == std::string::npos) return std::nullopt;
  std::istringstream in(line.substr(colon + 1));
  double value;
  if (!(in >> value)) return std::nullopt;
  return value;
}

std::string shortNumber(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4g", value);
  return text;
}

}  // namespace

NecOutput parseNecOutput(std::istream& in) {
  NecOutput output;
  enum class Section { None, Comments, Environment, PatternHeader, Pattern };
  Section section = Section::None;
  int headerLines = 0;
  int frequencies = 0;
  std::string line;
  while (std::getline(in, line)) {
    const std::string text = trimmed(line);
    if (contains(line, "---- COMMENTS ----")) {
      section = Section::Comments;
      continue;
    }
    if (contains(line, "FREQUENCY :") || contains(line, "FREQUENCY=")) {
      ++frequencies;
      if (frequencies > 1 && output.hasPatternTable) break;  // only the first frequency
      if (!output.frequencyMhz) {
        if (auto value = valueAfterColon(line)) output.frequencyMhz = *value;
      }
      continue;
    }
    if (contains(line, "ANTENNA ENVIRONMENT")) {
      if (!output.hasPatternTable) output.environment.clear();
      section = output.hasPatternTable ? Section::None : Section::Environment;
      continue;
    }
    if (contains(line, "RADIATION PATTERNS")) {
      output.hasPatternTable = true;
      section = Section::PatternHeader;
      headerLines = 0;
      continue;
    }
    switch (section) {
      case Section::Comments:
        if (!text.empty() && output.firstComment.empty()) output.firstComment = text;
        if (contains(line, "STRUCTURE SPECIF")) section = Section::None;  // the geometry follows
        break;
      case Section::Environment:
        if (text.empty()) {
          section = Section::None;
        } else {
          output.environment.push_back(text);
        }
        break;
      case Section::PatternHeader:
        if (auto row = patternRow(line)) {
          output.rows.push_back(*row);
          section = Section::Pattern;
        } else if (++headerLines > 6) {
          section = Section::None;
        }
        break;
      case Section::Pattern:
        if (auto row = patternRow(line)) {
          output.rows.push_back(*row);
        } else {
          section = Section::None;
        }
        break;
      case Section::None:
        break;
    }
  }
  return output;
}

bool isFreeSpace(const std::vector<std::string>& environment) {
  for (const std::string& line : environment) {
    if (contains(line, "GROUND")) return false;
  }
  return true;
}

std::string groundDescription(const std::vector<std::string>& environment) {
  // Short enough (at most 23 characters) for the polar plot to show it whole:
  // the kind of ground, then its relative dielectric constant and conductivity.
  if (isFreeSpace(environment)) return "FREE SPACE";
  std::optional<double> dielectric, conductivity;
  std::string kind = "REAL GROUND";
  for (const std::string& line : environment) {
    if (contains(line, "PERFECT GROUND")) kind = "PERFECT GROUND";
    if (contains(line, "SOMMERFELD")) kind = "SOMMERFELD";
    if (contains(line, " WIRES")) kind = trimmed(line.substr(0, line.find(" WIRES"))) + " RADIALS";
    if (contains(line, "DIELECTRIC CONST:") && !contains(line, "COMPLEX")) dielectric = valueAfterColon(line);
    if (contains(line, "CONDUCTIVITY:")) conductivity = valueAfterColon(line);
  }
  if (kind == "PERFECT GROUND" || !dielectric || !conductivity) return kind;
  return kind + " " + shortNumber(*dielectric) + ", " + shortNumber(*conductivity);
}

}  // namespace qz::nec
