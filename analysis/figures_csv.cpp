// Writes the CSV of the figures: the file's columns repeated on each of its cut
// rows, so that every row stands on its own in a spreadsheet.
#include "analysis/figures_csv.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "analysis/figure_catalogue.h"
#include "analysis/figure_numbers.h"
#include "analysis/report_cells.h"

namespace qz {
namespace {

// The columns before the figures of the cut, those between them and the
// figures of the frequency, and those after; the figures' columns come from the
// catalogue, those of the cut written with the cut's facts first.
constexpr std::string_view fileAndCutColumns[] = {"file",          "title",       "ground", "frequency_mhz", "cut",
                                                  "elevation_deg", "azimuth_deg", "points", "step_deg"};
constexpr std::string_view polarizationColumn = "polarization";
constexpr std::string_view lineAndErrorColumns[] = {"z0_ohm", "warnings", "error", "kind"};
// After them, where a maker's pattern file is among the entries: the peak in
// the file's own angles and what its header states of the cut.
constexpr std::string_view makerFileColumns[] = {"file_peak_direction_deg", "file_says_beamwidth_deg",
                                                 "file_says_front_to_back_db"};
// Last, where the entries are the runs of a deck's variable swept: its name and value.
constexpr std::string_view varyColumns[] = {"vary_name", "vary_value"};

// The cut catalogue's rows in the order of their columns.
std::vector<const FigureRow*> figureColumns() {
  std::vector<const FigureRow*> rows;
  for (const bool withCutFacts : {true, false}) {
    for (const FigureRow& row : cutFigureCatalogue()) {
      if (row.withCutFacts == withCutFacts) rows.push_back(&row);
    }
  }
  return rows;
}

// Cells by column: the file's and cut's columns, the figures, the sweep's
// columns, the warnings, the error and the kind of row.
using Row = std::vector<std::string>;

std::string csvNumber(std::optional<double> value) { return value ? figureNumberText(*value) : std::string(); }

void appendRow(std::string& out, const Row& row) {
  for (std::size_t i = 0; i < row.size(); ++i) {
    if (i > 0) out += ',';
    out += row[i];
  }
  out += '\n';
}

// Warnings in one cell, "; " between them.
std::string joinedWarnings(const std::vector<std::string>& warnings) {
  std::string text;
  for (const std::string& warning : warnings) text += (text.empty() ? "" : "; ") + warning;
  return text;
}

// "model" for what was computed (plot files, NEC runs), "measured" for an
// analyser's sweep.
std::string kindCell(const FileFigures& file) { return file.kind == EntryKind::Measured ? "measured" : "model"; }

// A row of a file's cut, and for a frequency of a sweep its polarisation, its
// figures and the line; a measured sweep's frequency, which has no cut, leaves
// the cut's columns and the figures empty. `fileColumns`: the report has the
// columns of makers' files.
Row cutRow(const FileFigures& file, const CutFigures* cut, const std::vector<const FigureRow*>& figures,
           const FrequencyFigures* frequency, double lineImpedanceOhm, bool fileColumns) {
  const bool azimuth = cut && cut->cut == PatternCut::Azimuth;
  Row row = {csvCell(file.file), csvCell(file.title), csvCell(file.ground), csvNumber(file.frequencyMhz)};
  if (cut) {
    row.insert(row.end(), {std::string(cutNames(cut->cut).name), azimuth ? csvNumber(cut->cutAngleDeg) : std::string(),
                           azimuth ? std::string() : csvNumber(cut->cutAngleDeg), std::to_string(cut->points),
                           cut->stepDeg == 0 ? std::string() : std::to_string(cut->stepDeg)});
  } else {
    row.resize(std::size(fileAndCutColumns));
  }
  for (const FigureRow* figure : figures) row.push_back(cut ? csvNumber(figure->value(*cut)) : std::string());
  row.push_back(frequency ? csvCell(frequency->polarization) : std::string());
  for (const FigureRow& figure : frequencyFigureCatalogue()) {
    row.push_back(frequency ? csvNumber(reportedValue(figure, *frequency)) : std::string());
  }
  row.insert(row.end(), {frequency ? csvNumber(lineImpedanceOhm) : std::string(),
                         csvCell(joinedWarnings(file.warnings)), std::string(), kindCell(file)});
  if (fileColumns) {
    const std::optional<FileStatement> stated = cut ? cut->file : std::nullopt;
    row.insert(row.end(), {csvNumber(stated ? std::optional(stated->peakDirectionDeg) : std::nullopt),
                           csvNumber(stated ? stated->beamwidthDeg : std::nullopt),
                           csvNumber(stated ? stated->frontToBackDb : std::nullopt)});
  }
  return row;
}

// A row of one cut at one frequency of a sweep: the sweep's texts, the
// frequency's file, figures and warnings. The sweep's own warnings and `more`
// (a comparison's) come before the frequency's.
Row sweepRow(const FileFigures& sweep, const FrequencyFigures& frequency, const CutFigures* cut,
             const std::vector<const FigureRow*>& figures, bool withFileColumns,
             const std::vector<std::string>& more = {}) {
  FileFigures file;
  file.kind = sweep.kind;
  file.file = frequency.file.empty() ? sweep.file : frequency.file;
  file.title = sweep.title;
  file.ground = sweep.kind == EntryKind::Nec ? frequency.ground : sweep.ground;
  file.frequencyMhz = frequency.frequencyMhz;
  file.warnings = sweep.warnings;
  file.warnings.insert(file.warnings.end(), more.begin(), more.end());
  file.warnings.insert(file.warnings.end(), frequency.warnings.begin(), frequency.warnings.end());
  return cutRow(file, cut, figures, &frequency, sweep.lineImpedanceOhm, withFileColumns);
}

// The rows of a file: one per cut, of a sweep one per cut and frequency (one per
// frequency of a measured sweep); of a file that failed one with its error.
// The columns of the report: all of them, and whether the makers' files' follow
// the kind.
struct Columns {
  std::size_t count;
  bool makerFiles;
  bool vary;
};

void appendFileRows(std::string& out, const FileFigures& file, const std::vector<const FigureRow*>& figures,
                    const Columns& columns, const std::vector<std::string>& more = {}) {
  const auto append = [&](Row row) {
    if (columns.vary) {
      row.insert(row.end(), {file.vary ? csvCell(file.vary->name) : std::string(),
                             file.vary ? csvNumber(file.vary->value) : std::string()});
    }
    appendRow(out, row);
  };
  if (file.failed()) {
    Row row(columns.count - (columns.vary ? std::size(varyColumns) : 0));
    const std::size_t kind = row.size() - 1 - (columns.makerFiles ? std::size(makerFileColumns) : 0);
    row[0] = csvCell(file.file);
    row[kind - 1] = csvCell(*file.error);
    row[kind] = kindCell(file);
    append(std::move(row));
    return;
  }
  for (const CutFigures& cut : file.cuts) append(cutRow(file, &cut, figures, nullptr, 0, columns.makerFiles));
  for (const FrequencyFigures& frequency : file.frequencies) {
    if (frequency.cuts.empty() && file.kind == EntryKind::Measured) {
      append(sweepRow(file, frequency, nullptr, figures, columns.makerFiles, more));
    }
    for (const CutFigures& cut : frequency.cuts) {
      append(sweepRow(file, frequency, &cut, figures, columns.makerFiles, more));
    }
  }
}

// Whether an entry is a maker's pattern file, or a sweep of them.
bool isMakerFile(const FileFigures& file) {
  return file.kind == EntryKind::PatternFile ||
         std::any_of(file.frequencies.begin(), file.frequencies.end(), [](const FrequencyFigures& frequency) {
           return !frequency.cuts.empty() && frequency.cuts.front().file.has_value();
         });
}

}  // namespace

std::string formatCsv(const std::vector<FileFigures>& files, const std::vector<MeasuredFigures>& measured) {
  const std::vector<const FigureRow*> figures = figureColumns();
  std::string out;
  Row header(std::begin(fileAndCutColumns), std::end(fileAndCutColumns));
  for (const FigureRow* figure : figures) header.emplace_back(figure->key);
  header.emplace_back(polarizationColumn);
  for (const FigureRow& figure : frequencyFigureCatalogue()) header.emplace_back(figure.key);
  header.insert(header.end(), std::begin(lineAndErrorColumns), std::end(lineAndErrorColumns));
  const bool makerFiles = std::any_of(files.begin(), files.end(), isMakerFile);
  if (makerFiles) header.insert(header.end(), std::begin(makerFileColumns), std::end(makerFileColumns));
  const bool vary =
      std::any_of(files.begin(), files.end(), [](const FileFigures& file) { return file.vary.has_value(); });
  if (vary) header.insert(header.end(), std::begin(varyColumns), std::end(varyColumns));
  const Columns columns{header.size(), makerFiles, vary};
  appendRow(out, header);
  for (const FileFigures& file : files) appendFileRows(out, file, figures, columns);
  // The measured sweeps after the models, with the warnings of their comparisons.
  for (const MeasuredFigures& sweep : measured) {
    std::vector<std::string> warnings;
    for (const ModelComparison& model : sweep.models) {
      warnings.insert(warnings.end(), model.comparison.warnings.begin(), model.comparison.warnings.end());
    }
    appendFileRows(out, sweep.sweep, figures, columns, warnings);
  }
  return out;
}

}  // namespace qz
