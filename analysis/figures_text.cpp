// Writes the text of the figures: the file name, the header lines, then per cut
// a caption line and one line per figure, labels in a column of their own.
#include "analysis/figures_text.h"

#include <array>
#include <charconv>
#include <optional>
#include <string_view>

#include "platform/host/shown_text.h"

namespace qz {
namespace {

constexpr std::string_view degree = "\xC2\xB0";  // the degree sign in UTF-8
constexpr std::string_view none = "none";
constexpr int dbDecimals = 2;
constexpr int degreeDecimals = 1;
constexpr std::size_t labelWidth = 16;

// `value` rounded to `decimals` places, without the sign of a negative zero.
std::string fixedText(double value, int decimals) {
  std::array<char, 64> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, decimals);
  std::string result(text.data(), written.ptr);
  if (result.front() == '-' && result.find_first_not_of("-0.") == std::string::npos) result.erase(0, 1);
  return result;
}

std::string dbText(double value) { return fixedText(value, dbDecimals) + " dB"; }
std::string degreeText(double value) { return fixedText(value, degreeDecimals) + std::string(degree); }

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

void appendCut(std::string& out, const CutFigures& cut) {
  constexpr std::string_view indent = "    ";
  out += "  " + cutCaption(cut) + '\n';
  appendLine(out, indent, "Peak gain",
             fixedText(cut.peakDbi, dbDecimals) + " dBi (" + fixedText(cut.peakDbd, dbDecimals) + " dBd) at " +
                 degreeText(cut.peakDirectionDeg));
  appendLine(out, indent, "Reference gain", fixedText(cut.referenceDbi, dbDecimals) + " dBi");
  appendLine(out, indent, "Beamwidth",
             cut.beam ? degreeText(cut.beam->widthDeg) + " from " + degreeText(cut.beam->lowEdgeDeg) + " to " +
                            degreeText(cut.beam->highEdgeDeg)
                      : std::string(none));
  const auto dbOrNone = [](std::optional<double> value) { return value ? dbText(*value) : std::string(none); };
  appendLine(out, indent, "Front-to-back", dbOrNone(cut.frontToBackDb));
  appendLine(out, indent, "Front-to-rear", dbOrNone(cut.frontToRearDb));
  appendLine(out, indent, "Side lobe", dbOrNone(cut.sideLobeDb));
  if (cut.takeoffDeg) appendLine(out, indent, "Take-off angle", degreeText(*cut.takeoffDeg));
}

void appendFile(std::string& out, const FileFigures& file) {
  constexpr std::string_view indent = "  ";
  // Texts from outside are escaped, so that each stays on its line.
  out += escapedText(file.file) + '\n';
  if (file.failed()) {
    appendLine(out, indent, "Error", escapedText(*file.error));
    return;
  }
  appendLine(out, indent, "Title", escapedText(file.title));
  appendLine(out, indent, "Ground", escapedText(file.ground));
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
