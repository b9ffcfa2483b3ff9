#include "necdata/pattern_row_text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "necdata/number_cursor.h"

namespace qz::nec {
namespace {

// No angle or gain of a real table comes near this; larger numbers (or infinite
// ones) would overflow the integer arithmetic of the cuts and the plot file.
constexpr double largestRowValue = 1e5;
constexpr double sameGainDb = 0.005;  // gains nearer than this count as equal

bool radiates(double gain) { return gain > noRadiationDb + sameGainDb; }

// A number a float holds, else NaN.
float fieldValue(std::optional<double> value) {
  if (!value || std::fabs(*value) > std::numeric_limits<float>::max()) return PatternRow::notGiven;
  return static_cast<float>(*value);
}

Sense senseOf(std::string_view word) {
  if (word == "LINEAR") return Sense::Linear;
  if (word == "RIGHT") return Sense::Right;
  if (word == "LEFT") return Sense::Left;
  return Sense::None;
}

// The shares of the field's power in the two hands of circular polarisation.
// With NEC's time factor exp(jwt), a field Et theta + Ep phi turns from theta
// towards phi (nec2c's RIGHT, for a wave going outwards) when Ep lags Et by 90
// degrees: its right-hand part is (Et + j Ep) / sqrt 2, its left-hand part
// (Et - j Ep) / sqrt 2.
struct CircularShares {
  double right;
  double left;
};

CircularShares circularShares(const PrintedPatternRow& row) {
  constexpr double degree = std::numbers::pi / 180;
  // |Et +- j Ep|^2 = |Et|^2 + |Ep|^2 +- 2 |Et| |Ep| sin(phase of Et - phase of Ep).
  const double theta = row.eThetaMagnitude, phi = row.ePhiMagnitude;
  const double whole = theta * theta + phi * phi;
  if (!(whole > 0)) return {0, 0};
  const double cross = 2 * theta * phi * std::sin((row.eThetaPhaseDeg - row.ePhiPhaseDeg) * degree);
  return {std::max(0.0, (whole + cross) / (2 * whole)), std::max(0.0, (whole - cross) / (2 * whole))};
}

// The gain of the hand whose share of the power is `share`.
double circularGain(const PrintedPatternRow& row, double share) {
  if (!(share > 0)) return noRadiationDb;
  return std::max(noRadiationDb, row.totalGainDbi + 10 * std::log10(share));
}

// The vertical (theta) and horizontal (phi) gains of a row of a table that
// gives major and minor axis gains: the total gain shared as the powers of the
// row's two fields; not given where the row has no fields.
void takeLinearGainsFromFields(const PrintedPatternRow& printed, PatternRow& row) {
  if (!printed.hasFields()) {
    row.verticalGainDbi = PatternRow::notGiven;
    row.horizontalGainDbi = PatternRow::notGiven;
    return;
  }
  const double thetaPower = static_cast<double>(printed.eThetaMagnitude) * printed.eThetaMagnitude;
  const double phiPower = static_cast<double>(printed.ePhiMagnitude) * printed.ePhiMagnitude;
  const double whole = thetaPower + phiPower;
  const auto share = [&](double power) {
    if (!(whole > 0) || !(power > 0) || printed.totalGainDbi <= noRadiationDb) {
      return static_cast<float>(noRadiationDb);
    }
    return static_cast<float>(std::max(noRadiationDb, printed.totalGainDbi + 10 * std::log10(power / whole)));
  };
  row.verticalGainDbi = share(thetaPower);
  row.horizontalGainDbi = share(phiPower);
}

// A circular gain as the float nearest it on the same side of every multiple of
// 0.005 dB, so that it prints as the double does to two decimals or fewer.
float keptGain(double gain) {
  if (gain <= noRadiationDb) return static_cast<float>(noRadiationDb);
  const float nearest = static_cast<float>(gain);
  if (std::floor(static_cast<double>(nearest) * 200) == std::floor(gain * 200)) return nearest;
  return std::nextafter(nearest, static_cast<float>(gain > nearest ? INFINITY : -INFINITY));
}

}  // namespace

bool PrintedPatternRow::hasFields() const {
  return !std::isnan(eThetaMagnitude) && !std::isnan(eThetaPhaseDeg) && !std::isnan(ePhiMagnitude) &&
         !std::isnan(ePhiPhaseDeg);
}

std::optional<PrintedPatternRow> readPatternRow(std::string_view line) {
  NumberCursor in(line);
  double values[5];
  for (double& value : values) {
    const std::optional<double> number = in.next();
    if (!number || std::fabs(*number) > largestRowValue) return std::nullopt;
    value = *number;
  }
  PrintedPatternRow row{static_cast<float>(values[0]), static_cast<float>(values[1]), static_cast<float>(values[2]),
                        static_cast<float>(values[3]), static_cast<float>(values[4])};
  row.axialRatio = fieldValue(in.next());
  row.tiltDeg = fieldValue(in.next());
  if (std::isnan(row.tiltDeg)) return row;
  row.sense = senseOf(in.word());
  row.eThetaMagnitude = fieldValue(in.next());
  row.eThetaPhaseDeg = fieldValue(in.next());
  row.ePhiMagnitude = fieldValue(in.next());
  row.ePhiPhaseDeg = fieldValue(in.next());
  return row;
}

PatternRow keptRow(const PrintedPatternRow& printed, bool majorMinor) {
  PatternRow row{printed.theta, printed.phi, printed.totalGainDbi, printed.verticalGainDbi, printed.horizontalGainDbi};
  row.axialRatio = printed.axialRatio;
  if (majorMinor) takeLinearGainsFromFields(printed, row);
  if (!printed.hasFields()) return row;
  if (!radiates(printed.totalGainDbi)) {
    row.rightCircularDbi = row.leftCircularDbi = static_cast<float>(noRadiationDb);
    return row;
  }
  const CircularShares shares = circularShares(printed);
  row.rightCircularDbi = keptGain(circularGain(printed, shares.right));
  row.leftCircularDbi = keptGain(circularGain(printed, shares.left));
  return row;
}

}  // namespace qz::nec
