// Writes the text of the figures: the file name, the header lines, then per cut
// a caption line and one line per figure, labels in a column of their own.
#include "analysis/figures_text.h"

#include <array>
#include <charconv>
#include <optional>
#include <string_view>

#include "analysis/figure_catalogue.h"
#include "analysis/figure_numbers.h"

namespace qz {
namespace {

constexpr std::string_view degree = "\xC2\xB0";  // the degree sign in UTF-8
constexpr std::string_view none = "none";
constexpr int degreeDecimals = 1;
constexpr std::size_t labelWidth = 16;

std::string_view unitText(FigureUnit unit) {
  switch (unit) {
    case FigureUnit::Dbi: return " dBi";
    case FigureUnit::Dbd: return " dBd";
    case FigureUnit::Db: return " dB";
    case FigureUnit::Degree: return degree;
  }
  return {};
}

std::string figureText(const FigureRow& row, double value) {
  return fixedDecimals(value, row.decimals) + std::string(unitText(row.unit));
}

std::string degreeText(double value) { return fixedDecimals(value, degreeDecimals) + std::string(degree); }

// The shortest text that reads back as `value`, for the frequency, which the file
// gives to whatever precision it likes.
std::string plainText(double value) {
  std::array<char, 64> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
  return std::string(text.data(), written.ptr);
}

void appendLine(std::string& out, std::string_view indent, std::string_view label, std::string_view value) {
  out += indent;
  out += label;
  if (!value.empty()) {
    out.append(label.size() < labelWidth ? labelWidth - label.size() : 1, ' ');
    out += value;
  }
  out += '\n';
}

std::string cutCaption(const CutFigures& cut) {
  const bool azimuth = cut.cut == PatternCut::Azimuth;
  std::string caption = azimuth ? "Azimuth cut" : "Elevation cut";
  if (cut.cutAngleDeg) caption += " at " + degreeText(*cut.cutAngleDeg) + (azimuth ? " elevation" : " azimuth");
  caption += ", " + std::to_string(cut.points) + " points " + std::to_string(cut.stepDeg) + std::string(degree) +
             " apart";
  if (cut.takeoffDeg) caption += ", over ground";
  return caption;
}

// A line per labelled row of the catalogue, with the rows without label that
// follow it written on its line.
void appendCut(std::string& out, const CutFigures& cut) {
  constexpr std::string_view indent = "    ";
  out += "  " + cutCaption(cut) + '\n';
  std::string_view label;  // of the line being written, empty when none is
  std::string value;
  const auto endLine = [&] {
    if (!label.empty()) appendLine(out, indent, label, value);
    label = {};
  };
  for (const FigureRow& row : figureCatalogue()) {
    const std::optional<double> figure = row.value(cut);
    if (!row.label.empty()) {
      endLine();
      if (!shownFor(row, cut)) continue;
      label = row.label;
      value = figure ? figureText(row, *figure) : std::string(none);
    } else if (!label.empty() && figure) {
      value += std::string(row.joinBefore) + figureText(row, *figure) + std::string(row.joinAfter);
    }
  }
  endLine();
}

void appendFile(std::string& out, const FileFigures& file) {
  constexpr std::string_view indent = "  ";
  out += file.file + '\n';
  if (file.failed()) {
    appendLine(out, indent, "Error", *file.error);
    return;
  }
  appendLine(out, indent, "Title", file.title);
  appendLine(out, indent, "Ground", file.ground);
  appendLine(out, indent, "Frequency", file.frequencyMhz ? plainText(*file.frequencyMhz) + " MHz" : std::string(none));
  for (const CutFigures& cut : file.cuts) appendCut(out, cut);
}

}  // namespace

std::string formatText(const std::vector<FileFigures>& files) {
  std::string out;
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (i > 0) out += '\n';
    appendFile(out, files[i]);
  }
  return out;
}

}  // namespace qz
