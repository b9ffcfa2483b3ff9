// Makes each row in the room left at the end of the chunk buffer, with the
// numbers written straight into it (point_numbers.h); the circular parts come
// with the rows, computed as they were read.
#include "patternfiles/pattern_points.h"

#include <cmath>
#include <cstring>

#include "analysis/figure_numbers.h"
#include "analysis/report_cells.h"
#include "necdata/pattern_cuts.h"
#include "patternfiles/point_numbers.h"

namespace qz::patternfiles {
namespace {

constexpr std::string_view directionColumns =
    "source,frequency_mhz,theta_deg,phi_deg,gain_total_dbi,gain_vertical_dbi,gain_horizontal_dbi,gain_rhcp_dbi,"
    "gain_lhcp_dbi,axial_ratio\n";
constexpr std::string_view cutColumns = "source,frequency_mhz,cut,angle_deg,gain_dbi\n";
constexpr double quarterTurnDeg = 90;
constexpr double turnDeg = 360;
constexpr double sameAngleDeg = 0.005;
// The most a row holds besides its source cell: ten fields of a name and a number.
constexpr std::size_t rowRoom = 10 * (32 + numberRoom);

// nec2c prints -999.99 dBi where there is no radiation.
bool radiates(double gainDbi) { return gainDbi > nec::noRadiationDb + 0.005; }

std::optional<double> gainOf(double gainDbi) {
  if (!radiates(gainDbi)) return std::nullopt;
  return gainDbi;
}

// Theta from the zenith: below the horizon when it lies between 90 and 270.
bool belowHorizon(double thetaDeg) {
  double theta = std::fmod(thetaDeg, turnDeg);
  if (theta < 0) theta += turnDeg;
  return theta > quarterTurnDeg + sameAngleDeg && theta < turnDeg - quarterTurnDeg - sameAngleDeg;
}

}  // namespace

PatternPointsWriter::PatternPointsWriter(PointsFormat format, ChunkSink sink)
    : format_(format), sink_(std::move(sink)), buffer_(chunkBytes + rowRoom, '\0') {
  if (format_ == PointsFormat::Json) append("{\"sources\": [");
}

void PatternPointsWriter::append(std::string_view text) {
  makeRoom(text.size());
  std::memcpy(buffer_.data() + used_, text.data(), text.size());
  used_ += text.size();
}

void PatternPointsWriter::makeRoom(std::size_t bytes) {
  if (used_ + bytes <= buffer_.size()) return;
  flush();
  if (bytes > buffer_.size()) buffer_.resize(bytes);
}

void PatternPointsWriter::flush() {
  if (used_ == 0) return;
  sink_(std::string_view(buffer_.data(), used_));
  used_ = 0;
}

void PatternPointsWriter::beginSource(std::string_view source, PointsKind kind) {
  if (format_ == PointsFormat::Csv) {
    if (csvKind_ && *csvKind_ != kind) {
      throw PointsKindError(
          "a CSV file holds the points of one kind of source: the directions of NEC runs, or the cuts of plot and "
          "pattern files");
    }
    if (!csvKind_) append(kind == PointsKind::Directions ? directionColumns : cutColumns);
    csvKind_ = kind;
    sourceCell_ = csvCell(source) + ",";
  } else {
    append(anySource_ ? "]},\n" : "\n");
    append("{\"source\": " + jsonString(source) + ", \"points\": [");
  }
  anySource_ = true;
  firstPoint_ = true;
}

void PatternPointsWriter::beginPoint() {
  makeRoom(sourceCell_.size() + rowRoom);
  row_ = buffer_.data() + used_;
  if (format_ == PointsFormat::Csv) {
    put(sourceCell_);
  } else {
    put(firstPoint_ ? "\n{" : ",\n{");
  }
  firstPoint_ = false;
  firstField_ = true;
}

void PatternPointsWriter::put(std::string_view text) {
  std::memcpy(row_, text.data(), text.size());
  row_ += text.size();
}

void PatternPointsWriter::field(std::string_view name) {
  if (format_ == PointsFormat::Csv) {
    if (!firstField_) *row_++ = ',';
  } else {
    if (!firstField_) put(", ");
    *row_++ = '"';
    put(name);
    put("\": ");
  }
  firstField_ = false;
}

void PatternPointsWriter::nothing() {
  if (format_ == PointsFormat::Json) put("null");
}

void PatternPointsWriter::endPoint() {
  *row_++ = format_ == PointsFormat::Csv ? '\n' : '}';
  used_ = static_cast<std::size_t>(row_ - buffer_.data());
  if (used_ >= chunkBytes) flush();
}

void PatternPointsWriter::putFrequency(std::optional<double> frequencyMhz) {
  field("frequency_mhz");
  if (!frequency_ || *frequency_ != frequencyMhz) {
    frequency_ = frequencyMhz;
    std::array<char, numberRoom> text{};
    frequencyText_ = frequencyMhz ? std::string(text.data(), putShortest(text.data(), *frequencyMhz)) : "";
  }
  if (frequencyMhz) {
    put(frequencyText_);
  } else {
    nothing();
  }
}

void PatternPointsWriter::direction(std::optional<double> frequencyMhz, const nec::PatternRow& row) {
  beginPoint();
  putFrequency(frequencyMhz);
  field("theta_deg");
  row_ = putShortest(row_, row.theta);
  field("phi_deg");
  row_ = putShortest(row_, row.phi);
  for (const auto& [name, gain] :
       {std::pair("gain_total_dbi", row.totalGainDbi), std::pair("gain_vertical_dbi", row.verticalGainDbi),
        std::pair("gain_horizontal_dbi", row.horizontalGainDbi)}) {
    field(name);
    if (radiates(gain)) {
      row_ = putShortest(row_, gain);
    } else {
      nothing();
    }
  }
  const std::optional<nec::CircularGains> circular =
      row.hasFields() ? std::optional(nec::circularGains(row)) : std::nullopt;
  for (const auto& [name, right] : {std::pair("gain_rhcp_dbi", true), std::pair("gain_lhcp_dbi", false)}) {
    field(name);
    const std::optional<double> gain = circular ? gainOf(right ? circular->rightDbi : circular->leftDbi) : std::nullopt;
    if (gain) {
      row_ = putTwoPlaces(row_, *gain);
    } else {
      nothing();
    }
  }
  field("axial_ratio");
  if (std::isnan(row.axialRatio)) {
    nothing();
  } else {
    row_ = putShortest(row_, row.axialRatio);
  }
  endPoint();
}

void PatternPointsWriter::cutPoint(std::optional<double> frequencyMhz, PatternCut cut, double angleDeg,
                                   double gainDbi) {
  beginPoint();
  putFrequency(frequencyMhz);
  field("cut");
  const bool azimuth = cut == PatternCut::Azimuth;
  if (format_ == PointsFormat::Json) {
    put(azimuth ? "\"azimuth\"" : "\"elevation\"");
  } else {
    put(azimuth ? "azimuth" : "elevation");
  }
  field("angle_deg");
  row_ = putShortest(row_, withoutBinaryNoise(angleDeg));
  field("gain_dbi");
  if (hasGain(gainDbi)) {
    row_ = putShortest(row_, withoutBinaryNoise(gainDbi));
  } else {
    nothing();
  }
  endPoint();
}

void PatternPointsWriter::finish() {
  if (format_ == PointsFormat::Json) append(anySource_ ? "]}]}\n" : "]}\n");
  flush();
}

void writeNecPoints(PatternPointsWriter& writer, std::string_view source, const nec::NecOutput& output,
                    std::optional<std::size_t> onlyFrequency) {
  writer.beginSource(source, PointsKind::Directions);
  for (std::size_t index = 0; index < output.patterns.size(); ++index) {
    if (onlyFrequency && index != *onlyFrequency) continue;
    const nec::FrequencyPattern& pattern = output.patterns[index];
    const bool freeSpace = nec::isFreeSpace(pattern.environment);
    for (const nec::PatternRow& row : pattern.rows) {
      if (!freeSpace && belowHorizon(row.theta)) continue;
      writer.direction(pattern.frequencyMhz, row);
    }
  }
}

void writeCutPoints(PatternPointsWriter& writer, std::string_view source, std::optional<double> frequencyMhz,
                    const CutValues& azimuth, const CutValues* elevation) {
  writer.beginSource(source, PointsKind::Cuts);
  for (const GainPoint& point : spannedPoints(azimuth)) {
    writer.cutPoint(frequencyMhz, PatternCut::Azimuth, point.angleDeg, point.gainDbi);
  }
  if (!elevation) return;
  for (const GainPoint& point : spannedPoints(*elevation)) {
    writer.cutPoint(frequencyMhz, PatternCut::Elevation, point.angleDeg, point.gainDbi);
  }
}

}  // namespace qz::patternfiles
