// Writes the text of the figures: the file name, the header lines, then per cut
// a caption line and one line per figure, labels in a column of their own.
#include "analysis/figures_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <set>
#include <string_view>

#include "analysis/figure_catalogue.h"
#include "analysis/figure_numbers.h"
#include "platform/text/shown_text.h"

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
    case FigureUnit::Ohm: return " ohm";
    case FigureUnit::Ratio: return "";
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
  const CutNames& names = cutNames(cut.cut);
  std::string caption = std::string(names.title) + " cut";
  if (cut.cutAngleDeg) caption += " at " + degreeText(*cut.cutAngleDeg) + " " + std::string(names.angleName);
  caption +=
      ", " + std::to_string(cut.points) + " points " + std::to_string(cut.stepDeg) + std::string(degree) + " apart";
  if (cut.takeoffDeg) caption += ", over ground";
  return caption;
}

// A line per labelled row of the catalogue, with the rows without label that
// follow it written on its line when it has a value.
void appendCut(std::string& out, const CutFigures& cut) {
  constexpr std::string_view indent = "    ";
  out += "  " + cutCaption(cut) + '\n';
  std::string_view label;  // of the line being written, empty when none is
  std::string value;
  bool lineHasValue = false;
  const auto endLine = [&] {
    if (!label.empty()) appendLine(out, indent, label, value);
    label = {};
  };
  for (const FigureRow& row : cutFigureCatalogue()) {
    const std::optional<double> figure = row.value(cut);
    if (!row.label.empty()) {
      endLine();
      if (!shownFor(row, cut)) continue;
      label = row.label;
      lineHasValue = figure.has_value();
      value = figure ? figureText(row, *figure) : std::string(none);
    } else if (!label.empty() && lineHasValue && figure) {
      value += std::string(row.joinBefore) + figureText(row, *figure) + std::string(row.joinAfter);
    }
  }
  endLine();
}

// A right-aligned cell of a sweep's table.
std::string column(const std::string& text, std::size_t width) {
  return text.size() >= width ? " " + text : std::string(width - text.size(), ' ') + text;
}

std::string numberOrNone(std::optional<double> value, int decimals) {
  return value ? fixedDecimals(*value, decimals) : std::string(none);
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

// A sweep's table: the frequency, then the figures of the frequency and those
// of the cut, each in the column its row gives.
constexpr std::string_view frequencyHeading = "MHz";
constexpr std::size_t frequencyWidth = 10;

std::string sweepRow(const FrequencyFigures& frequency, const CutFigures* cut) {
  std::string row =
      "   " +
      column(frequency.frequencyMhz ? fixedDecimals(*frequency.frequencyMhz, 3) : std::string(none), frequencyWidth);
  for (const FigureRow& figure : frequencyFigureCatalogue()) {
    if (figure.sweepHeading.empty()) continue;
    row += column(numberOrNone(reportedValue(figure, frequency), figure.decimals), figure.sweepWidth);
  }
  for (const FigureRow& figure : cutFigureCatalogue()) {
    if (figure.sweepHeading.empty()) continue;
    row += column(numberOrNone(cut ? figure.value(*cut) : std::nullopt, figure.decimals), figure.sweepWidth);
  }
  return row + '\n';
}

std::string sweepHeading() {
  std::string heading = "   " + column(std::string(frequencyHeading), frequencyWidth);
  for (const auto catalogue : {frequencyFigureCatalogue(), cutFigureCatalogue()}) {
    for (const FigureRow& figure : catalogue) {
      if (!figure.sweepHeading.empty()) heading += column(std::string(figure.sweepHeading), figure.sweepWidth);
    }
  }
  return heading;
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
  const std::string count =
      std::to_string(sweep.frequencies.size()) + (sweep.frequencies.size() == 1 ? " frequency" : " frequencies");
  out += escapedText(sweep.file) + (nec ? " (a NEC-2 run of " + count + ")\n" : " (a sweep of " + count + ")\n");
  appendLine(out, indent, "Title", escapedText(sweep.title));
  if (!nec) appendLine(out, indent, "Ground", escapedText(sweep.ground));
  if (nec && !sweep.frequencies.empty()) {
    // The ground of each frequency where they differ, else once.
    const auto differs = [&](const FrequencyFigures& f) { return f.ground != sweep.frequencies.front().ground; };
    if (std::any_of(sweep.frequencies.begin(), sweep.frequencies.end(), differs)) {
      for (const FrequencyFigures& f : sweep.frequencies) {
        appendLine(out, indent, "Ground",
                   (f.frequencyMhz ? plainText(*f.frequencyMhz) + " MHz: " : "") + escapedText(f.ground));
      }
    } else {
      appendLine(out, indent, "Ground", escapedText(sweep.frequencies.front().ground));
    }
    appendLine(out, indent, "Polarization", sweep.frequencies.front().polarization);
  }
  appendLine(out, indent, "SWR line", plainText(sweep.lineImpedanceOhm) + " ohm");
  for (const SweepFigureRow& row : sweepFigureCatalogue()) {
    appendLine(out, indent, row.label, rangesText(row.ranges(sweep)));
  }
  // A warning that every frequency of a NEC run repeats (the model's own,
  // which most are) is given once.
  std::set<std::string> given;
  for (const FrequencyFigures& frequency : sweep.frequencies) {
    const std::string where = frequency.file.empty() ? "" : frequency.file + ": ";
    for (const std::string& warning : frequency.warnings) {
      const std::string line = where + warning;
      if (!given.insert(line).second) continue;
      appendLine(out, indent, "Warning", escapedText(line));
    }
  }
  for (const PatternCut which : patternCuts) {
    const bool any = std::any_of(sweep.frequencies.begin(), sweep.frequencies.end(),
                                 [which](const FrequencyFigures& f) { return cutOf(f, which) != nullptr; });
    if (!any) continue;
    out += "  " + std::string(cutNames(which).title) + " cut\n";
    out += sweepHeading() + '\n';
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
