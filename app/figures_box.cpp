#include "app/figures_box.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "platform/machine/code_page_437.h"
#include "platform/machine/text_cells.h"

namespace qz {
namespace {

constexpr std::size_t labelWidth = 15;
constexpr std::size_t columnWidth = 8;
constexpr char bar = static_cast<char>(179);
const std::string degree(1, degreeSign);

// A number to `decimals` places, right-aligned in a column; "none" for nothing.
std::string cell(std::optional<double> value, int decimals) {
  std::string text = "none";
  if (value) {
    const double shown = std::fabs(*value) < 0.5 * std::pow(10.0, -decimals) ? 0.0 : *value;
    char number[32];
    std::snprintf(number, sizeof number, "%.*f", decimals, shown);
    text = number;
  }
  if (text.size() > columnWidth - 1) text = "*";
  return std::string(columnWidth - text.size(), ' ') + text;
}

// A figure of a cut, as a number in its unit.
struct Row {
  std::string label;
  int decimals;
  std::function<std::optional<double>(const CutFigures&)> value;
  bool angle;  // differences of directions are taken the short way round
};

std::optional<double> difference(const Row& row, const CutFigures& shown, const CutFigures& other) {
  const std::optional<double> a = row.value(shown), b = row.value(other);
  if (!a || !b) return std::nullopt;
  double d = *a - *b;
  if (row.angle) d = std::remainder(d, 360.0);
  return d;
}

std::vector<Row> rowsFor(const CutFigures& shown, const GainUnit& unit) {
  const double offset = unit.gainUnitOffset;
  std::vector<Row> rows = {
      {"Peak, " + unit.gainUnit, 2, [offset](const CutFigures& f) { return std::optional<double>(f.peakDbi - offset); }, false},
      {"Direction, " + degree, 1, [](const CutFigures& f) { return std::optional<double>(f.peakDirectionDeg); }, true},
      {"Beamwidth, " + degree, 1,
       [](const CutFigures& f) { return f.beam ? std::optional<double>(f.beam->widthDeg) : std::nullopt; }, false},
      {"Front/back, dB", 2, [](const CutFigures& f) { return f.frontToBackDb; }, false},
      {"Front/rear, dB", 2, [](const CutFigures& f) { return f.frontToRearDb; }, false},
      {"Side lobe, dB", 2, [](const CutFigures& f) { return f.sideLobeDb; }, false},
  };
  if (shown.takeoffDeg) rows.push_back({"Take-off, " + degree, 1, [](const CutFigures& f) { return f.takeoffDeg; }, false});
  return rows;
}

std::string framed(const std::string& inner) { return bar + inner + ' ' + bar; }

std::string frameLine(int left, int right, std::size_t innerWidth) {
  return static_cast<char>(left) + std::string(innerWidth, static_cast<char>(196)) + static_cast<char>(right);
}

std::string padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

}  // namespace

std::vector<std::string> figuresBoxLines(const CutFigures& shown, const std::optional<CutFigures>* other,
                                         const GainUnit& unit, const std::vector<std::string>& view) {
  const bool comparison = other != nullptr;
  std::size_t innerWidth = 1 + labelWidth + columnWidth * (comparison ? 3 : 1) + 1;
  for (const std::string& line : view) innerWidth = std::max(innerWidth, line.size() + 2);
  const std::string title = shown.cut == PatternCut::Azimuth ? "Azimuth cut" : "Elevation cut";
  std::vector<std::string> lines = {frameLine(218, 191, innerWidth)};
  std::string header = " " + padded(title, labelWidth);
  if (comparison) header += "   Shown   Other    Diff";
  lines.push_back(framed(padded(header, innerWidth - 1)));
  for (const Row& row : rowsFor(shown, unit)) {
    std::string line = " " + padded(row.label, labelWidth) + cell(row.value(shown), row.decimals);
    if (comparison) {
      const std::optional<double> theirs = *other ? row.value(**other) : std::nullopt;
      const std::optional<double> diff = *other ? difference(row, shown, **other) : std::nullopt;
      line += cell(theirs, row.decimals) + cell(diff, row.decimals);
    }
    lines.push_back(framed(padded(line, innerWidth - 1)));
  }
  if (!view.empty()) {
    lines.push_back(frameLine(195, 180, innerWidth));
    for (const std::string& line : view) lines.push_back(framed(padded(" " + line, innerWidth - 1)));
  }
  lines.push_back(frameLine(192, 217, innerWidth));
  return lines;
}

std::vector<std::string> feedPointRows(const Impedance& impedance, double lineImpedanceOhm) {
  const std::string ohm(1, static_cast<char>(234));  // Ω in code page 437
  char line[32];
  std::snprintf(line, sizeof line, "%g", lineImpedanceOhm);
  const std::optional<double> ratio = standingWaveRatio(impedance, lineImpedanceOhm);
  return {padded("R, " + ohm, labelWidth) + cell(impedance.resistanceOhm, 2),
          padded("X, " + ohm, labelWidth) + cell(impedance.reactanceOhm, 2),
          padded("SWR (" + std::string(line) + " " + ohm + ")", labelWidth) +
              cell(ratio ? std::optional(reportedRatio(*ratio)) : std::nullopt, 2)};
}

void drawFiguresBox(EmulatedDisplay& display, const ColourSelector& colours, const std::vector<std::string>& lines) {
  colours.selectHelpColour();
  int row = 2;
  for (const std::string& line : lines) {
    display.locate(row++, textColumns + 1 - static_cast<int>(line.size()));
    display.print(line);
  }
}

}  // namespace qz
