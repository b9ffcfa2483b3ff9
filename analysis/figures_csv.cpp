// Writes the CSV of the figures: the file's columns repeated on each of its cut
// rows, so that every row stands on its own in a spreadsheet.
#include "analysis/figures_csv.h"

#include <array>
#include <optional>
#include <string_view>

#include "analysis/figure_numbers.h"
#include "platform/host/shown_text.h"

namespace qz {
namespace {

constexpr std::array<std::string_view, 29> columns = {
    "file",          "title",          "ground",           "frequency_mhz",      "cut",
    "elevation_deg", "azimuth_deg",    "points",           "step_deg",           "reference_dbi",
    "peak_dbi",      "peak_dbd",       "peak_direction_deg", "beamwidth_deg",    "beam_edge_low_deg",
    "beam_edge_high_deg", "front_to_back_db", "front_to_rear_db", "side_lobe_db", "side_lobe_direction_deg",
    "minor_lobe_db", "takeoff_deg", "polarization", "impedance_r_ohm", "impedance_x_ohm", "swr", "z0_ohm", "warnings", "error"};

using Row = std::array<std::string, columns.size()>;

// A text cell: well-formed UTF-8; one that a spreadsheet would take for a
// formula (beginning with =, +, -, @, a tab or a carriage return) is kept as
// text by a leading apostrophe; quoted as RFC 4180 asks.
std::string csvCell(std::string_view text) {
  std::string cell = wellFormedUtf8(text);
  if (!cell.empty() && std::string_view("=+-@\t\r").find(cell.front()) != std::string_view::npos) {
    cell.insert(0, 1, '\'');
  }
  if (cell.find_first_of(",\"\r\n") == std::string::npos) return cell;
  std::string quoted = "\"";
  for (char c : cell) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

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

Row cutRow(const FileFigures& file, const CutFigures& cut) {
  const bool azimuth = cut.cut == PatternCut::Azimuth;
  const std::optional<Beam>& beam = cut.beam;
  return {csvCell(file.file),
          csvCell(file.title),
          csvCell(file.ground),
          csvNumber(file.frequencyMhz),
          azimuth ? "azimuth" : "elevation",
          azimuth ? csvNumber(cut.cutAngleDeg) : std::string(),
          azimuth ? std::string() : csvNumber(cut.cutAngleDeg),
          std::to_string(cut.points),
          std::to_string(cut.stepDeg),
          csvNumber(cut.referenceDbi),
          csvNumber(cut.peakDbi),
          csvNumber(cut.peakDbd),
          csvNumber(cut.peakDirectionDeg),
          csvNumber(beam ? std::optional(beam->widthDeg) : std::nullopt),
          csvNumber(beam ? std::optional(beam->lowEdgeDeg) : std::nullopt),
          csvNumber(beam ? std::optional(beam->highEdgeDeg) : std::nullopt),
          csvNumber(cut.frontToBackDb),
          csvNumber(cut.frontToRearDb),
          csvNumber(cut.sideLobeDb),
          csvNumber(cut.sideLobeDirectionDeg),
          csvNumber(cut.minorLobeDb),
          csvNumber(cut.takeoffDeg),
          std::string(),
          std::string(),
          std::string(),
          std::string(),
          std::string(),
          csvCell(joinedWarnings(file.warnings)),
          std::string()};
}

// A row of one cut at one frequency of a sweep: the sweep's texts, the
// frequency's file, impedance and SWR.
Row sweepRow(const FileFigures& sweep, const FrequencyFigures& frequency, const CutFigures& cut) {
  FileFigures file;
  file.file = frequency.file.empty() ? sweep.file : frequency.file;
  file.title = sweep.title;
  file.ground = sweep.kind == EntryKind::Nec ? frequency.ground : sweep.ground;
  file.frequencyMhz = frequency.frequencyMhz;
  file.warnings = frequency.warnings;
  Row row = cutRow(file, cut);
  const std::size_t r = row.size() - 6;
  row[r - 1] = csvCell(frequency.polarization);
  const std::optional<Impedance>& z = frequency.impedance;
  row[r] = csvNumber(z ? std::optional(z->resistanceOhm) : std::nullopt);
  row[r + 1] = csvNumber(z ? std::optional(z->reactanceOhm) : std::nullopt);
  row[r + 2] = csvNumber(frequency.swr ? std::optional(reportedRatio(*frequency.swr)) : std::nullopt);
  row[r + 3] = csvNumber(sweep.lineImpedanceOhm);
  return row;
}

}  // namespace

std::string formatCsv(const std::vector<FileFigures>& files) {
  std::string out;
  Row header;
  for (std::size_t i = 0; i < columns.size(); ++i) header[i] = columns[i];
  appendRow(out, header);
  for (const FileFigures& file : files) {
    if (file.failed()) {
      Row row;
      row.front() = csvCell(file.file);
      row.back() = csvCell(*file.error);
      appendRow(out, row);
      continue;
    }
    for (const CutFigures& cut : file.cuts) appendRow(out, cutRow(file, cut));
    for (const FrequencyFigures& frequency : file.frequencies) {
      for (const CutFigures& cut : frequency.cuts) appendRow(out, sweepRow(file, frequency, cut));
    }
  }
  return out;
}

}  // namespace qz
