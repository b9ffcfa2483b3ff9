// The pattern's own numbers as CSV or JSON, streamed: every direction of a NEC
// run at every frequency (theta, phi and the gains of every polarisation, with
// the axial ratio), or the points of a plot's or a maker's file's cuts. The
// text goes out to a sink in chunks of a bounded size as it is made, so that a
// sweep of a hundred frequencies over the whole sphere (6.5 million rows) takes
// no more memory than one chunk, and as fast as the sink takes it.
//   CSV: one header row, the columns named with their units; one row a point.
//     A directions table: source, frequency_mhz, theta_deg, phi_deg,
//     gain_total_dbi, gain_vertical_dbi, gain_horizontal_dbi, gain_rhcp_dbi,
//     gain_lhcp_dbi, axial_ratio. A cuts table: source, frequency_mhz, cut,
//     angle_deg, gain_dbi. Text cells are escaped as the report's.
//   JSON: {"sources": [ a line per source, {"source": NAME, "points": [ a line
//     per point, an object of the same names ]} ]}.
// Gains are in dBi; where NEC gives no radiation (its -999.99), or a row has no
// fields for the circular parts, the cell is empty (JSON null).
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "analysis/cut_figures.h"
#include "necdata/nec_output.h"
#include "plotdata/cut_values.h"

namespace qz::patternfiles {

using ChunkSink = std::function<void(std::string_view)>;

enum class PointsFormat { Csv, Json };

// What a source's points are: directions of a NEC run, or points of cuts.
enum class PointsKind { Directions, Cuts };

// A CSV of two kinds of source, which one header cannot name.
class PointsKindError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PatternPointsWriter {
 public:
  // The most the writer holds before it hands the text to the sink.
  static constexpr std::size_t chunkBytes = std::size_t{1} << 18;

  PatternPointsWriter(PointsFormat format, ChunkSink sink);

  // Starts the points of a source. A CSV holds sources of one kind; another
  // kind throws PointsKindError.
  void beginSource(std::string_view source, PointsKind kind);
  void direction(std::optional<double> frequencyMhz, const nec::PatternRow& row);
  void cutPoint(std::optional<double> frequencyMhz, PatternCut cut, double angleDeg, double gainDbi);
  // Ends the text and hands the rest to the sink.
  void finish();

 private:
  void append(std::string_view text);
  void makeRoom(std::size_t bytes);
  void flush();
  // A point is made at row_, in room made for it beforehand.
  void beginPoint();
  void put(std::string_view text);
  void field(std::string_view name);
  void nothing();  // an empty cell, or JSON's null
  void putFrequency(std::optional<double> frequencyMhz);
  void endPoint();

  PointsFormat format_;
  ChunkSink sink_;
  std::string buffer_;  // the chunk, its first used_ bytes written
  std::size_t used_ = 0;
  char* row_ = nullptr;
  std::string sourceCell_;  // the CSV's first cell of each row
  std::optional<PointsKind> csvKind_;
  bool anySource_ = false;
  bool firstPoint_ = true;
  bool firstField_ = true;
  // The last frequency and its text, which a sweep repeats on many rows.
  std::optional<std::optional<double>> frequency_;
  std::string frequencyText_;
};

// Every direction of every frequency of a NEC run, as nec2c printed them, or of
// the one frequency (an index of output.patterns) asked for; over ground, the
// directions below the horizon (which mean nothing there) are left out.
void writeNecPoints(PatternPointsWriter& writer, std::string_view source, const nec::NecOutput& output,
                    std::optional<std::size_t> onlyFrequency = std::nullopt);

// The points of a source's cuts, the azimuth cut first.
void writeCutPoints(PatternPointsWriter& writer, std::string_view source, std::optional<double> frequencyMhz,
                    const CutValues& azimuth, const CutValues* elevation);

}  // namespace qz::patternfiles
