// A row packs when each of its numbers is given back bit for bit by its code:
// nec2c prints gains to two decimals and the axial ratio to four, so a gain is
// a whole number of hundredths, and that number divided by 100 is the very
// double (and so the very float) the printed text reads as. Angles of rows on a
// grid are given back by the grid the same way, checked before they are let go.
#include "necdata/pattern_rows.h"

#include <algorithm>
#include <bit>

namespace qz::nec {
namespace {

constexpr double gainScale = 100;        // hundredths of a dB
constexpr double axialRatioScale = 1e4;  // nec2c's four decimals
constexpr double angleScale = 100;       // hundredths of a degree

// Codes of a 16-bit number that stand for values no multiple of the scale is.
constexpr std::int16_t notGivenCode = std::numeric_limits<std::int16_t>::min();
constexpr std::int16_t negativeZeroCode = notGivenCode + 1;
constexpr std::int16_t noRadiationCode = notGivenCode + 2;
constexpr std::int16_t lowestValueCode = notGivenCode + 3;

const float noRadiationFloat = static_cast<float>(noRadiationDb);

bool sameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

float valueOf(std::int16_t code, double scale) {
  switch (code) {
    case notGivenCode: return PatternRow::notGiven;
    case negativeZeroCode: return -0.0f;
    case noRadiationCode: return noRadiationFloat;
    default: return static_cast<float>(code / scale);
  }
}

std::optional<std::int16_t> codeOf(float value, double scale) {
  if (std::isnan(value)) return notGivenCode;
  if (sameBits(value, -0.0f)) return negativeZeroCode;
  if (sameBits(value, noRadiationFloat)) return noRadiationCode;
  const double scaled = static_cast<double>(value) * scale;
  if (!(scaled >= lowestValueCode - 0.5 && scaled <= std::numeric_limits<std::int16_t>::max() + 0.5)) {
    return std::nullopt;
  }
  const auto code = static_cast<std::int16_t>(std::lround(scaled));
  if (code < lowestValueCode || !sameBits(valueOf(code, scale), value)) return std::nullopt;
  return code;
}

long hundredths(float angle) { return std::lround(static_cast<double>(angle) * angleScale); }

float angleOf(long hundredthsOfDegree) {
  return static_cast<float>(static_cast<double>(hundredthsOfDegree) / angleScale);
}

}  // namespace

template <typename T>
std::size_t PatternRows::Blocks<T>::heldBytes() const {
  std::size_t bytes = blocks_.capacity() * sizeof(std::vector<T>);
  for (const std::vector<T>& block : blocks_) bytes += block.capacity() * sizeof(T);
  return bytes;
}

std::optional<PatternRows::PackedRow> PatternRows::packed(const PatternRow& row) {
  const std::optional<std::int16_t> total = codeOf(row.totalGainDbi, gainScale);
  const std::optional<std::int16_t> vertical = codeOf(row.verticalGainDbi, gainScale);
  const std::optional<std::int16_t> horizontal = codeOf(row.horizontalGainDbi, gainScale);
  const std::optional<std::int16_t> axialRatio = codeOf(row.axialRatio, axialRatioScale);
  if (!total || !vertical || !horizontal || !axialRatio) return std::nullopt;
  return PackedRow{*total, *vertical, *horizontal, *axialRatio, row.rightCircularDbi, row.leftCircularDbi};
}

void PatternRows::push_back(const PatternRow& row) {
  if (!keptWhole_) {
    if (const std::optional<PackedRow> packedRow = packed(row)) {
      packed_.push_back(*packedRow);
      angles_.push_back({row.theta, row.phi});
      ++size_;
      return;
    }
    keepEveryRowWhole();
  }
  whole_.push_back(row);
  ++size_;
}

void PatternRows::keepEveryRowWhole() {
  for (std::size_t i = 0; i < size_; ++i) whole_.push_back(unpacked(i));
  packed_.release();
  angles_.release();
  keptWhole_ = true;
}

PatternRow PatternRows::unpacked(std::size_t i) const {
  const PackedRow& row = packed_[i];
  const Angles angles = angles_.empty() ? gridAngles(i) : angles_[i];
  return {angles.theta,
          angles.phi,
          valueOf(row.total, gainScale),
          valueOf(row.vertical, gainScale),
          valueOf(row.horizontal, gainScale),
          valueOf(row.axialRatio, axialRatioScale),
          row.rightCircular,
          row.leftCircular};
}

PatternRow PatternRows::operator[](std::size_t i) const { return keptWhole_ ? whole_[i] : unpacked(i); }

std::size_t PatternRows::heldBytes() const {
  return packed_.heldBytes() + angles_.heldBytes() + whole_.heldBytes() +
         tableStarts_.capacity() * sizeof(std::size_t) + regular_.capacity() * sizeof(RegularTable);
}

PatternRows::Angles PatternRows::gridAngles(std::size_t i) const {
  // The last table that starts at or before the row.
  const auto after = std::upper_bound(regular_.begin(), regular_.end(), i,
                                      [](std::size_t row, const RegularTable& table) { return row < table.firstRow; });
  const RegularTable& table = *(after - 1);
  const auto k = static_cast<long>(i - table.firstRow);
  return {angleOf(table.theta0 + k % table.thetaCount * table.thetaStep),
          angleOf(table.phi0 + k / table.thetaCount * table.phiStep)};
}

std::optional<RegularTable> PatternRows::gridOf(std::size_t first, std::size_t end) const {
  const std::size_t count = end - first;
  const PatternRow start = (*this)[first];
  RegularTable table{first, hundredths(start.theta), 0, 1, hundredths(start.phi), 0, 1};
  // Theta varies fastest: as many rows as share the first row's phi.
  std::size_t thetas = 1;
  while (first + thetas < end && hundredths((*this)[first + thetas].phi) == table.phi0) ++thetas;
  if (count % thetas != 0) return std::nullopt;
  table.thetaCount = static_cast<long>(thetas);
  table.phiCount = static_cast<long>(count / thetas);
  if (thetas > 1) table.thetaStep = hundredths((*this)[first + 1].theta) - table.theta0;
  if (table.phiCount > 1) table.phiStep = hundredths((*this)[first + thetas].phi) - table.phi0;
  if ((thetas > 1 && table.thetaStep == 0) || (table.phiCount > 1 && table.phiStep == 0)) return std::nullopt;
  for (std::size_t i = 0; i < count; ++i) {
    const PatternRow row = (*this)[first + i];
    const long t = static_cast<long>(i % thetas), k = static_cast<long>(i / thetas);
    if (hundredths(row.theta) != table.theta0 + t * table.thetaStep ||
        hundredths(row.phi) != table.phi0 + k * table.phiStep) {
      return std::nullopt;
    }
  }
  return table;
}

bool PatternRows::anglesFollowGrids() const {
  for (std::size_t i = 0; i < size_; ++i) {
    const Angles given = angles_[i], grid = gridAngles(i);
    if (!sameBits(given.theta, grid.theta) || !sameBits(given.phi, grid.phi)) return false;
  }
  return true;
}

void PatternRows::close() {
  // Rows that already give their angles by their grids are closed already.
  if (!keptWhole_ && size_ > 0 && angles_.empty()) return;
  packed_.shrink();
  angles_.shrink();
  whole_.shrink();
  regular_.clear();
  std::vector<std::size_t> starts = tableStarts_;
  if (starts.empty() || starts.front() != 0) starts.insert(starts.begin(), 0);
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : size_;
    if (starts[i] >= end) continue;
    const std::optional<RegularTable> table = gridOf(starts[i], end);
    if (!table) {
      regular_.clear();
      return;
    }
    regular_.push_back(*table);
  }
  if (!keptWhole_ && !angles_.empty() && anglesFollowGrids()) angles_.release();
}

}  // namespace qz::nec
