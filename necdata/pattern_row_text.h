// A line of nec2c's radiation pattern table as printed, every column of it,
// and the row kept of it: the gains, the axial ratio, and the gains of both
// circular hands, computed once from the printed far fields, so that the
// fields themselves need not be held.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "necdata/pattern_rows.h"

namespace qz::nec {

// The hand of a polarisation ellipse, as nec2c's SENSE column names it (blank
// where there is no radiation).
enum class Sense : std::uint8_t { None, Linear, Right, Left };

// The columns of a row, as read: a row of only the first five numbers has NaN
// for the rest. Floats keep every digit nec2c prints (two decimals, or the four
// of a mantissa).
struct PrintedPatternRow {
  float theta;
  float phi;
  float verticalGainDbi;
  float horizontalGainDbi;
  float totalGainDbi;
  float axialRatio = PatternRow::notGiven;
  float tiltDeg = PatternRow::notGiven;
  Sense sense = Sense::None;
  float eThetaMagnitude = PatternRow::notGiven;  // volts/metre
  float eThetaPhaseDeg = PatternRow::notGiven;
  float ePhiMagnitude = PatternRow::notGiven;
  float ePhiPhaseDeg = PatternRow::notGiven;

  bool hasFields() const;
};

// theta, phi, vertical, horizontal and total gain, when the line starts with
// them; then, when nec2c printed them, axial ratio, tilt, sense and the fields.
std::optional<PrintedPatternRow> readPatternRow(std::string_view line);

// The row kept of a printed one. Of a table of major and minor axis gains
// (majorMinor), the vertical and horizontal gains are the total gain shared as
// the powers of the row's two fields, and not given where it has no fields.
PatternRow keptRow(const PrintedPatternRow& printed, bool majorMinor);

}  // namespace qz::nec
