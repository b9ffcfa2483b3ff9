// Writes the CSV of the figures: the file's columns repeated on each of its cut
// rows, so that every row stands on its own in a spreadsheet.
#include "analysis/figures_csv.h"

#include <optional>
#include <string_view>
#include <vector>

#include "analysis/figure_catalogue.h"
#include "analysis/figure_numbers.h"

namespace qz {
namespace {

// The columns before the figures and after them; the figures' columns come from
// the catalogue, those written with the cut's facts first.
constexpr std::string_view fileAndCutColumns[] = {"file",          "title",       "ground", "frequency_mhz", "cut",
                                                  "elevation_deg", "azimuth_deg", "points", "step_deg"};
constexpr std::string_view errorColumn = "error";

// The catalogue's rows in the order of their columns.
std::vector<const FigureRow*> figureColumns() {
  std::vector<const FigureRow*> rows;
  for (const bool withCutFacts : {true, false}) {
    for (const FigureRow& row : figureCatalogue()) {
      if (row.withCutFacts == withCutFacts) rows.push_back(&row);
    }
  }
  return rows;
}

// Cells by column: the file's and cut's columns, the figures, the error.
using Row = std::vector<std::string>;

std::string csvCell(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string cell = "\"";
  for (char c : text) {
    if (c == '"') cell += '"';
    cell += c;
  }
  return cell + "\"";
}

std::string csvNumber(std::optional<double> value) { return value ? figureNumberText(*value) : std::string(); }

void appendRow(std::string& out, const Row& row) {
  for (std::size_t i = 0; i < row.size(); ++i) {
    if (i > 0) out += ',';
    out += row[i];
  }
  out += '\n';
}

Row cutRow(const FileFigures& file, const CutFigures& cut, const std::vector<const FigureRow*>& figures) {
  const bool azimuth = cut.cut == PatternCut::Azimuth;
  Row row = {csvCell(file.file),
             csvCell(file.title),
             csvCell(file.ground),
             csvNumber(file.frequencyMhz),
             azimuth ? "azimuth" : "elevation",
             azimuth ? csvNumber(cut.cutAngleDeg) : std::string(),
             azimuth ? std::string() : csvNumber(cut.cutAngleDeg),
             std::to_string(cut.points),
             std::to_string(cut.stepDeg)};
  for (const FigureRow* figure : figures) row.push_back(csvNumber(figure->value(cut)));
  row.emplace_back();
  return row;
}

}  // namespace

std::string formatCsv(const std::vector<FileFigures>& files) {
  const std::vector<const FigureRow*> figures = figureColumns();
  std::string out;
  Row header(std::begin(fileAndCutColumns), std::end(fileAndCutColumns));
  for (const FigureRow* figure : figures) header.emplace_back(figure->key);
  header.emplace_back(errorColumn);
  appendRow(out, header);
  for (const FileFigures& file : files) {
    if (file.failed()) {
      Row row(header.size());
      row.front() = csvCell(file.file);
      row.back() = csvCell(*file.error);
      appendRow(out, row);
      continue;
    }
    for (const CutFigures& cut : file.cuts) appendRow(out, cutRow(file, cut, figures));
  }
  return out;
}

}  // namespace qz
