// Writes the text of the figures: the file name, the header lines, then per cut
// a caption line and one line per figure, labels in a column of their own.
#include "analysis/figures_text.h"

#include <algorithm>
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
  // Room for the largest double in fixed notation (309 digits) with a sign, a
  // point and the decimals: a cut angle of the file's may be as large as that.
  std::array<char, 400> text{};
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
  appendLine(out, indent, "Side lobe",
             cut.sideLobeDb && cut.sideLobeDirectionDeg
                 ? dbText(*cut.sideLobeDb) + " at " + degreeText(*cut.sideLobeDirectionDeg)
                 : dbOrNone(cut.sideLobeDb));
  appendLine(out, indent, "Minor lobe", dbOrNone(cut.minorLobeDb));
  if (cut.takeoffDeg) appendLine(out, indent, "Take-off angle", degreeText(*cut.takeoffDeg));
}

// A right-aligned cell of a sweep's table.
std::string column(const std::string& text, std::size_t width) {
  return text.size() >= width ? " " + text : std::string(width - text.size(), ' ') + text;
}

std::string numberOrNone(std::optional<double> value, int decimals) {
  return value ? fixedText(*value, decimals) : std::string(none);
}

std::string rangesText(const std::vector<FrequencyRange>& ranges) {
  if (ranges.empty()) return std::string(none);
  std::string text;
  for (const FrequencyRange& range : ranges) {
    if (!text.empty()) text += ", ";
    text += plainText(range.lowMhz) + " to " + plainText(range.highMhz) + " MHz";
  }
  return text;
}

struct SweepColumn {
  const char* heading;
  std::size_t width;
};

constexpr SweepColumn sweepColumns[] = {
    {"MHz", 10}, {"R ohm", 9}, {"X ohm", 9}, {"SWR", 7}, {"Peak dBi", 9}, {"Dir", 7}, {"Beam", 7},
    {"F/B dB", 8}, {"F/R dB", 8}, {"Side dB", 8}, {"Take-off", 9},
};

std::string sweepRow(const FrequencyFigures& frequency, const CutFigures* cut) {
  const auto z = frequency.impedance;
  const std::string cells[] = {
      frequency.frequencyMhz ? fixedText(*frequency.frequencyMhz, 3) : std::string(none),
      numberOrNone(z ? std::optional(z->resistanceOhm) : std::nullopt, 2),
      numberOrNone(z ? std::optional(z->reactanceOhm) : std::nullopt, 2),
      numberOrNone(frequency.swr, 2),
      cut ? fixedText(cut->peakDbi, dbDecimals) : std::string(none),
      cut ? fixedText(cut->peakDirectionDeg, degreeDecimals) : std::string(none),
      numberOrNone(cut && cut->beam ? std::optional(cut->beam->widthDeg) : std::nullopt, degreeDecimals),
      numberOrNone(cut ? cut->frontToBackDb : std::nullopt, dbDecimals),
      numberOrNone(cut ? cut->frontToRearDb : std::nullopt, dbDecimals),
      numberOrNone(cut ? cut->sideLobeDb : std::nullopt, dbDecimals),
      numberOrNone(cut ? cut->takeoffDeg : std::nullopt, degreeDecimals),
  };
  std::string row = "   ";
  for (std::size_t i = 0; i < std::size(sweepColumns); ++i) row += column(cells[i], sweepColumns[i].width);
  return row + '\n';
}

const CutFigures* cutOf(const FrequencyFigures& frequency, PatternCut which) {
  for (const CutFigures& cut : frequency.cuts) {
    if (cut.cut == which) return &cut;
  }
  return nullptr;
}

// A sweep: its texts, the line, the SWR ranges, warnings by frequency, then a
// table of each cut with one row per frequency.
void appendSweep(std::string& out, const FileFigures& sweep) {
  constexpr std::string_view indent = "  ";
  const bool nec = sweep.kind == EntryKind::Nec;
  const std::string count = std::to_string(sweep.frequencies.size()) +
                            (sweep.frequencies.size() == 1 ? " frequency" : " frequencies");
  out += escapedText(sweep.file) + (nec ? " (a NEC-2 run of " + count + ")\n" : " (a sweep of " + count + ")\n");
  appendLine(out, indent, "Title", escapedText(sweep.title));
  if (!nec) appendLine(out, indent, "Ground", escapedText(sweep.ground));
  if (nec && !sweep.frequencies.empty()) {
    // The ground of each frequency where they differ, else once.
    const auto differs = [&](const FrequencyFigures& f) { return f.ground != sweep.frequencies.front().ground; };
    if (std::any_of(sweep.frequencies.begin(), sweep.frequencies.end(), differs)) {
      for (const FrequencyFigures& f : sweep.frequencies) {
        appendLine(out, indent, "Ground", (f.frequencyMhz ? plainText(*f.frequencyMhz) + " MHz: " : "") + escapedText(f.ground));
      }
    } else {
      appendLine(out, indent, "Ground", escapedText(sweep.frequencies.front().ground));
    }
    appendLine(out, indent, "Polarization", sweep.frequencies.front().polarization);
  }
  appendLine(out, indent, "SWR line", plainText(sweep.lineImpedanceOhm) + " ohm");
  appendLine(out, indent, "SWR <= 2", rangesText(sweep.swrWithin2));
  appendLine(out, indent, "SWR <= 1.5", rangesText(sweep.swrWithin1p5));
  for (const FrequencyFigures& frequency : sweep.frequencies) {
    const std::string where = frequency.file.empty() ? "" : frequency.file + ": ";
    for (const std::string& warning : frequency.warnings) {
      appendLine(out, indent, "Warning", escapedText(where + warning));
    }
  }
  for (const PatternCut which : {PatternCut::Azimuth, PatternCut::Elevation}) {
    const bool any = std::any_of(sweep.frequencies.begin(), sweep.frequencies.end(),
                                 [which](const FrequencyFigures& f) { return cutOf(f, which) != nullptr; });
    if (!any) continue;
    out += which == PatternCut::Azimuth ? "  Azimuth cut\n" : "  Elevation cut\n";
    std::string heading = "   ";
    for (const SweepColumn& c : sweepColumns) heading += column(c.heading, c.width);
    out += heading + '\n';
    for (const FrequencyFigures& frequency : sweep.frequencies) out += sweepRow(frequency, cutOf(frequency, which));
  }
}

void appendFile(std::string& out, const FileFigures& file) {
  constexpr std::string_view indent = "  ";
  if (file.kind != EntryKind::PlotFile && !file.failed()) {
    appendSweep(out, file);
    return;
  }
  // Texts from outside are escaped, so that each stays on its line.
  out += escapedText(file.file) + '\n';
  if (file.failed()) {
    appendLine(out, indent, "Error", escapedText(*file.error));
    return;
  }
  appendLine(out, indent, "Title", escapedText(file.title));
  appendLine(out, indent, "Ground", escapedText(file.ground));
  appendLine(out, indent, "Frequency", file.frequencyMhz ? plainText(*file.frequencyMhz) + " MHz" : std::string(none));
  for (const std::string& warning : file.warnings) appendLine(out, indent, "Warning", escapedText(warning));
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
