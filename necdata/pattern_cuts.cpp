#include "necdata/pattern_cuts.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <numbers>
#include <string>

namespace qz::nec {
namespace {

constexpr double anglesPerDegree = 100;  // directions are matched to 1/100 degree
constexpr double sameGainDb = 0.005;     // gains nearer than this count as equal
constexpr long fullTurn = 36000;
constexpr long halfTurn = 18000;
constexpr long quarterTurn = 9000;

struct DirectionKey {
  long theta;
  long phi;
};

// The direction (theta, phi) in the form theta 0..180, phi 0..360; the poles have
// one phi only.
DirectionKey canonical(double theta, double phi) {
  theta = std::fmod(theta, 360.0);
  if (theta < 0) theta += 360;
  if (theta > 180) {
    theta = 360 - theta;
    phi += 180;
  }
  phi = std::fmod(phi, 360.0);
  if (phi < 0) phi += 360;
  DirectionKey key{std::lround(theta * anglesPerDegree), std::lround(phi * anglesPerDegree)};
  if (key.phi == fullTurn) key.phi = 0;
  if (key.theta == 0 || key.theta == halfTurn) key.phi = 0;
  return key;
}

bool radiates(double gain) { return gain > noRadiationDb + sameGainDb; }

struct PolarizationNames {
  Polarization polarization;
  std::string_view name;
  std::string_view caption;
};
constexpr PolarizationNames polarizationNames[] = {
    {Polarization::Total, "total", ""},
    {Polarization::Vertical, "vertical", "vertical"},
    {Polarization::Horizontal, "horizontal", "horizontal"},
    {Polarization::RightCircular, "rhcp", "RHCP"},
    {Polarization::LeftCircular, "lhcp", "LHCP"},
};

// The share of the field's power in one hand of circular polarisation. With
// NEC's time factor exp(jwt), a field Et theta + Ep phi turns from theta towards
// phi (nec2c's RIGHT, for a wave going outwards) when Ep lags Et by 90 degrees:
// its right-hand part is (Et + j Ep) / sqrt 2, its left-hand part (Et - j Ep) / sqrt 2.
double circularShare(const PatternRow& row, bool right) {
  constexpr double degree = std::numbers::pi / 180;
  const std::complex<double> eTheta = std::polar<double>(row.eThetaMagnitude, row.eThetaPhaseDeg * degree);
  const std::complex<double> ePhi = std::polar<double>(row.ePhiMagnitude, row.ePhiPhaseDeg * degree);
  const double whole = std::norm(eTheta) + std::norm(ePhi);
  if (!(whole > 0)) return 0;
  const std::complex<double> j(0, 1);
  return std::norm(right ? eTheta + j * ePhi : eTheta - j * ePhi) / (2 * whole);
}

}  // namespace

std::string_view polarizationName(Polarization polarization) {
  for (const PolarizationNames& names : polarizationNames) {
    if (names.polarization == polarization) return names.name;
  }
  return "total";
}

std::string_view polarizationCaption(Polarization polarization) {
  for (const PolarizationNames& names : polarizationNames) {
    if (names.polarization == polarization) return names.caption;
  }
  return "";
}

std::optional<Polarization> polarizationNamed(std::string_view name) {
  for (const PolarizationNames& names : polarizationNames) {
    if (names.name == name) return names.polarization;
  }
  return std::nullopt;
}

double rowGain(const PatternRow& row, Polarization polarization) {
  switch (polarization) {
    case Polarization::Total:
      return row.totalGainDbi;
    case Polarization::Vertical:
      return row.verticalGainDbi;
    case Polarization::Horizontal:
      return row.horizontalGainDbi;
    case Polarization::RightCircular:
    case Polarization::LeftCircular:
      break;
  }
  if (!row.hasFields()) {
    throw ConversionError("the pattern has no E(theta) and E(phi) columns, which the " +
                          std::string(polarizationCaption(polarization)) + " gain is computed from");
  }
  if (!radiates(row.totalGainDbi)) return noRadiationDb;
  const double share = circularShare(row, polarization == Polarization::RightCircular);
  if (!(share > 0)) return noRadiationDb;
  return std::max(noRadiationDb, row.totalGainDbi + 10 * std::log10(share));
}

PatternTable::PatternTable(const PatternRows& rows, bool freeSpace)
    : rows_(&rows), freeSpace_(freeSpace), wholeDegrees_(181 * 360, -1) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const DirectionKey key = canonical(rows[i].theta, rows[i].phi);
    if (!freeSpace_ && key.theta > quarterTurn) continue;  // NEC's values below ground mean nothing
    const Entry entry{key.theta, key.phi, static_cast<std::uint32_t>(i)};
    if (key.theta % 100 == 0 && key.phi % 100 == 0) {
      std::int32_t& cell = wholeDegrees_[static_cast<std::size_t>(key.theta / 100 * 360 + key.phi / 100)];
      if (cell >= 0) continue;  // the first row of a direction counts
      cell = static_cast<std::int32_t>(entries_.size());
    } else {
      others_.push_back(entry);
    }
    entries_.push_back(entry);
  }
  // Sorted by direction, the first row first among equal ones; then one each.
  const auto before = [](const Entry& a, const Entry& b) {
    return a.theta != b.theta ? a.theta < b.theta : a.phi != b.phi ? a.phi < b.phi : a.row < b.row;
  };
  std::sort(others_.begin(), others_.end(), before);
  const auto same = [](const Entry& a, const Entry& b) { return a.theta == b.theta && a.phi == b.phi; };
  const auto repeats = std::unique(others_.begin(), others_.end(), same);
  if (repeats != others_.end()) {
    others_.erase(repeats, others_.end());
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [&](const Entry& entry) {
                                    if (entry.theta % 100 == 0 && entry.phi % 100 == 0) return false;
                                    const Entry* kept = find(entry.theta, entry.phi);
                                    return kept == nullptr || kept->row != entry.row;
                                  }),
                   entries_.end());
  }
}

const PatternTable::Entry* PatternTable::find(long theta, long phi) const {
  if (theta % 100 == 0 && phi % 100 == 0) {
    const std::int32_t cell = wholeDegrees_[static_cast<std::size_t>(theta / 100 * 360 + phi / 100)];
    return cell < 0 ? nullptr : &entries_[static_cast<std::size_t>(cell)];
  }
  const auto found = std::lower_bound(others_.begin(), others_.end(), DirectionKey{theta, phi},
                                      [](const Entry& entry, const DirectionKey& key) {
                                        return entry.theta != key.theta ? entry.theta < key.theta : entry.phi < key.phi;
                                      });
  if (found == others_.end() || found->theta != theta || found->phi != phi) return nullptr;
  return &*found;
}

const PatternRow* PatternTable::row(double elevation, double azimuth) const {
  const DirectionKey key = canonical(90 - elevation, azimuth);
  if (!freeSpace_ && key.theta > quarterTurn) return nullptr;
  const Entry* entry = find(key.theta, key.phi);
  return entry ? &(*rows_)[entry->row] : nullptr;
}

double PatternTable::gain(double elevation, double azimuth, Polarization polarization) const {
  const DirectionKey key = canonical(90 - elevation, azimuth);
  if (!freeSpace_ && key.theta > quarterTurn) return noRadiationDb;
  const Entry* entry = find(key.theta, key.phi);
  if (entry == nullptr) {
    char text[96];
    std::snprintf(text, sizeof text, "the radiation pattern does not cover elevation %g, azimuth %g", elevation,
                  azimuth);
    throw ConversionError(text);
  }
  return rowGain((*rows_)[entry->row], polarization);
}

double PatternTable::elevationOfMaximum(Polarization polarization) const {
  if (entries_.empty()) throw ConversionError("the radiation pattern has no directions");
  std::vector<double> gains;
  gains.reserve(entries_.size());
  for (const Entry& entry : entries_) gains.push_back(rowGain((*rows_)[entry.row], polarization));
  const double greatest = *std::max_element(gains.begin(), gains.end());
  std::optional<double> best;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (gains[i] < greatest - sameGainDb) continue;
    const double elevation = 90 - static_cast<double>(entries_[i].theta) / anglesPerDegree;
    if (!best || std::fabs(elevation) < std::fabs(*best) ||
        (std::fabs(elevation) == std::fabs(*best) && elevation > *best)) {
      best = elevation;
    }
  }
  return *best;
}

std::vector<long> PatternTable::elevations() const {
  std::vector<long> angles;
  for (const Entry& entry : entries_) angles.push_back(quarterTurn - entry.theta);
  std::sort(angles.begin(), angles.end());
  angles.erase(std::unique(angles.begin(), angles.end()), angles.end());
  return angles;
}

std::vector<long> PatternTable::azimuths() const {
  std::vector<long> angles;
  for (const Entry& entry : entries_) {
    if (entry.theta == 0 || entry.theta == halfTurn) continue;  // the poles have every azimuth
    angles.push_back(entry.phi);
  }
  std::sort(angles.begin(), angles.end());
  angles.erase(std::unique(angles.begin(), angles.end()), angles.end());
  return angles;
}

int pointCount(const CutRequest& request) {
  return request.half ? 180 / request.stepDeg + 1 : 360 / request.stepDeg;
}

double azimuthOfMaximum(const std::vector<double>& azimuthGains, int stepDeg) {
  if (azimuthGains.empty()) return 0;
  const double greatest = *std::max_element(azimuthGains.begin(), azimuthGains.end());
  const auto first = std::find_if(azimuthGains.begin(), azimuthGains.end(),
                                  [&](double gain) { return gain >= greatest - sameGainDb; });
  return static_cast<double>((first - azimuthGains.begin()) * stepDeg);
}

PatternCuts extractCuts(const PatternTable& table, const CutRequest& request) {
  const Polarization polarization = request.polarization;
  PatternCuts cuts;
  cuts.elevationDeg = request.elevationDeg ? *request.elevationDeg : table.elevationOfMaximum(polarization);
  const int count = pointCount(request);
  cuts.azimuthGains.reserve(static_cast<std::size_t>(count));
  for (int j = 0; j < count; ++j) {
    cuts.azimuthGains.push_back(table.gain(cuts.elevationDeg, j * request.stepDeg, polarization));
  }
  cuts.azimuthDeg = request.azimuthDeg ? *request.azimuthDeg : azimuthOfMaximum(cuts.azimuthGains, request.stepDeg);
  cuts.elevationGains.reserve(static_cast<std::size_t>(count));
  for (int j = 0; j < count; ++j) {
    cuts.elevationGains.push_back(table.gain(j * request.stepDeg, cuts.azimuthDeg, polarization));
  }
  return cuts;
}

PatternCuts extractCuts(const PatternRows& rows, bool freeSpace, const CutRequest& request) {
  return extractCuts(PatternTable(rows, freeSpace), request);
}

}  // namespace qz::nec
