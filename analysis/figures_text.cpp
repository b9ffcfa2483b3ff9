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
#include "analysis/resonances.h"
#include "platform/text/shown_text.h"

namespace qz {
namespace {

constexpr std::string_view degree = "\xC2\xB0";  // the degree sign in UTF-8
constexpr std::string_view none = "none";
constexpr int degreeDecimals = 1;
// Values start this many characters after the indent: "Title" has 5, so 11 blanks follow it.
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
  // The shortest form of a double takes at most 24 characters, so the buffer cannot be too small
  // and the error code needs no check.
  std::array<char, 64> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
  return std::string(text.data(), written.ptr);
}

// An empty value leaves the label alone on its line, without padding. A label as wide as the
// column or wider still gets one blank before its value.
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
  caption += ", " + std::to_string(cut.points) + " points " +
             (cut.stepDeg == 0 ? std::string("at uneven angles")
                               : std::to_string(cut.stepDeg) + std::string(degree) + " apart");
  if (cut.takeoffDeg) caption += ", over ground";
  return caption;
}

// The peak's direction in a maker's file's own angles, where they differ from
// qzview's: ", the file's 302.0°".
std::string fileDirection(const FigureRow& row, const CutFigures& cut) {
  if (!cut.file || row.key != "peak_direction_deg" || cut.file->peakDirectionDeg == cut.peakDirectionDeg) return {};
  return ", the file's " + degreeText(cut.file->peakDirectionDeg);
}

// What a maker's file states of the cut, each beside the figure computed:
// "H_WIDTH  file says 65.0°, computed 64.8°".
void appendStatements(std::string& out, std::string_view indent, const CutFigures& cut) {
  if (!cut.file) return;
  const bool azimuth = cut.cut == PatternCut::Azimuth;
  const struct {
    std::string_view key;
    std::string_view figure;
    std::optional<double> stated;
  } statements[] = {
      {azimuth ? "H_WIDTH" : "V_WIDTH", "beamwidth_deg", cut.file->beamwidthDeg},
      {"FRONT_TO_BACK", "front_to_back_db", cut.file->frontToBackDb},
  };
  for (const auto& statement : statements) {
    if (!statement.stated) continue;
    for (const FigureRow& row : cutFigureCatalogue()) {
      if (row.key != statement.figure) continue;
      const std::optional<double> computed = row.value(cut);
      appendLine(out, indent, statement.key,
                 "file says " + figureText(row, *statement.stated) + ", computed " +
                     (computed ? figureText(row, *computed) : std::string(none)));
    }
  }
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
      value += fileDirection(row, cut);
    }
  }
  endLine();
  appendStatements(out, indent, cut);
}

// A right-aligned cell of a sweep's table.
std::string column(const std::string& text, std::size_t width) {
  // Text that fills or exceeds its width is not cut but gets one blank before it, so neighbouring
  // cells never run together, though the rest of that row shifts. "none" in a width of 7 gets 3
  // blanks.
  return text.size() >= width ? " " + text : std::string(width - text.size(), ' ') + text;
}

std::string numberOrNone(std::optional<double> value, int decimals) {
  return value ? fixedDecimals(*value, decimals) : std::string(none);
}

// Gives for example "14.1 to 14.3 MHz, 28.2 to 28.5 MHz", or "none" when there is no range.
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

// A row of a sweep's table: the frequency, its figures, then the figures of its
// cut where the table has them (a measured sweep's has none).
std::string sweepRow(const FrequencyFigures& frequency, const CutFigures* cut, bool withFigures = true) {
  std::string row =
      "   " +
      column(frequency.frequencyMhz ? fixedDecimals(*frequency.frequencyMhz, 3) : std::string(none), frequencyWidth);
  for (const FigureRow& figure : frequencyFigureCatalogue()) {
    if (figure.sweepHeading.empty()) continue;
    row += column(numberOrNone(reportedValue(figure, frequency), figure.decimals), figure.sweepWidth);
  }
  for (const FigureRow& figure : cutFigureCatalogue()) {
    if (figure.sweepHeading.empty() || !withFigures) continue;
    row += column(numberOrNone(cut ? figure.value(*cut) : std::nullopt, figure.decimals), figure.sweepWidth);
  }
  return row + '\n';
}

std::string sweepHeading(bool withFigures = true) {
  std::string heading = "   " + column(std::string(frequencyHeading), frequencyWidth);
  for (const FigureRow& figure : frequencyFigureCatalogue()) {
    if (!figure.sweepHeading.empty()) heading += column(std::string(figure.sweepHeading), figure.sweepWidth);
  }
  for (const FigureRow& figure : cutFigureCatalogue()) {
    if (!figure.sweepHeading.empty() && withFigures) {
      heading += column(std::string(figure.sweepHeading), figure.sweepWidth);
    }
  }
  return heading;
}

// Points into `frequency.cuts`, so the result holds only while that vector is unchanged; null when
// the frequency has no such cut.
const CutFigures* cutOf(const FrequencyFigures& frequency, PatternCut which) {
  for (const CutFigures& cut : frequency.cuts) {
    if (cut.cut == which) return &cut;
  }
  return nullptr;
}

std::string megahertzList(const std::vector<double>& frequencies) {
  if (frequencies.empty()) return std::string(none);
  std::string text;
  for (const double mhz : frequencies) text += (text.empty() ? "" : ", ") + plainText(mhz) + " MHz";
  return text;
}

// The first line of a sweep's block: its name and what it is.
std::string sweepHeadline(const FileFigures& sweep) {
  const std::size_t n = sweep.frequencies.size();
  const std::string count = std::to_string(n) + (n == 1 ? " frequency" : " frequencies");
  const std::string_view what = sweep.kind == EntryKind::Nec        ? " (a NEC-2 run of "
                                : sweep.kind == EntryKind::Measured ? " (a measured sweep of "
                                                                    : " (a sweep of ";
  return escapedText(sweep.file) + std::string(what) + count + ")\n";
}

// The grounds of a NEC run: each frequency's where they differ, else once.
void appendNecGround(std::string& out, const FileFigures& sweep) {
  constexpr std::string_view indent = "  ";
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

// "L = 5.25".
std::string variedText(const VariedValue& vary) { return escapedText(vary.name) + " = " + plainText(vary.value); }

// A sweep's texts (a measured one has no title or ground), the line, the SWR
// ranges, the resonances and the warnings, the entry's own and those by frequency.
void appendSweepFacts(std::string& out, const FileFigures& sweep) {
  constexpr std::string_view indent = "  ";
  const bool nec = sweep.kind == EntryKind::Nec;
  out += sweepHeadline(sweep);
  if (sweep.vary) appendLine(out, indent, "Vary", variedText(*sweep.vary));
  if (sweep.kind != EntryKind::Measured) appendLine(out, indent, "Title", escapedText(sweep.title));
  if (!nec && sweep.kind != EntryKind::Measured) appendLine(out, indent, "Ground", escapedText(sweep.ground));
  if (nec && !sweep.frequencies.empty()) appendNecGround(out, sweep);
  appendLine(out, indent, "SWR line", plainText(sweep.lineImpedanceOhm) + " ohm");
  for (const SweepFigureRow& row : sweepFigureCatalogue()) {
    appendLine(out, indent, row.label,
               row.ranges ? rangesText(row.ranges(sweep)) : megahertzList(row.frequencies(sweep)));
  }
  for (const std::string& warning : sweep.warnings) appendLine(out, indent, "Warning", escapedText(warning));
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
}

// A sweep: its facts, then a table of each cut with one row per frequency; a
// measured sweep's table has the impedance and SWR alone.
void appendSweep(std::string& out, const FileFigures& sweep) {
  appendSweepFacts(out, sweep);
  if (sweep.kind == EntryKind::Measured) {
    out += "  Impedance\n" + sweepHeading(false) + '\n';
    for (const FrequencyFigures& frequency : sweep.frequencies) out += sweepRow(frequency, nullptr, false);
    return;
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
  if (!file.single() && !file.failed()) {
    appendSweep(out, file);
    return;
  }
  // Texts from outside are escaped, so that each stays on its line.
  out += escapedText(file.file) + '\n';
  if (file.vary) appendLine(out, indent, "Vary", variedText(*file.vary));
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

// A measured sweep set against the models: its facts, its least SWR, and for
// each model its resonances beside the measured ones and the least SWR of both.
void appendMeasured(std::string& out, const MeasuredFigures& measured) {
  constexpr std::string_view indent = "  ", deeper = "    ";
  const FileFigures& sweep = measured.sweep;
  if (sweep.failed()) {
    out += escapedText(sweep.file) + " (measured)\n";
    appendLine(out, indent, "Error", escapedText(*sweep.error));
    return;
  }
  appendSweepFacts(out, sweep);
  const std::optional<SwrSample> least = leastRatio(swrSamples(sweep));
  for (const ModelComparison& model : measured.models) {
    const SweepComparison& comparison = model.comparison;
    appendLine(out, indent, "Model", escapedText(model.modelFile));
    if (comparison.resonances.empty()) appendLine(out, deeper, "no resonance measured", "");
    for (const ResonanceShift& shift : comparison.resonances) appendLine(out, deeper, resonanceShiftText(shift), "");
    appendLine(out, deeper,
               comparison.modelLeast ? leastSwrText(*comparison.modelLeast) + " in the model" : "no SWR in the model",
               "");
    appendLine(out, deeper, least ? leastSwrText(*least) + " measured" : "no SWR measured", "");
    for (const std::string& warning : comparison.warnings) appendLine(out, deeper, "Warning", escapedText(warning));
  }
}

}  // namespace

std::string formatText(const std::vector<FileFigures>& files, const std::vector<MeasuredFigures>& measured) {
  std::string out;
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (i > 0) out += '\n';
    appendFile(out, files[i]);
  }
  for (const MeasuredFigures& sweep : measured) {
    if (!out.empty()) out += '\n';
    appendMeasured(out, sweep);
  }
  return out;
}

}  // namespace qz
