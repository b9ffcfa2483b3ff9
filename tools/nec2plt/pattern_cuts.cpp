#include "tools/nec2plt/pattern_cuts.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <cstdio>
#include <map>
#include <string>

namespace qz::nec {
namespace {

constexpr double anglesPerDegree = 100;  // directions are matched to 1/100 degree
constexpr double sameGainDb = 0.005;      // gains nearer than this count as equal

struct DirectionKey {
  long theta;
  long phi;
  auto operator<=>(const DirectionKey&) const = default;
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
  if (key.phi == std::lround(360 * anglesPerDegree)) key.phi = 0;
  if (key.theta == 0 || key.theta == std::lround(180 * anglesPerDegree)) key.phi = 0;
  return key;
}

class PatternTable {
 public:
  PatternTable(const std::vector<PatternRow>& rows, bool freeSpace) : freeSpace_(freeSpace) {
    for (const PatternRow& row : rows) {
      const DirectionKey key = canonical(row.theta, row.phi);
      if (!freeSpace_ && belowGround(key)) continue;  // NEC's values there mean nothing
      gains_.emplace(key, row.totalGainDbi);
    }
  }

  // The gain towards an elevation and azimuth in degrees.
  double gain(double elevation, double azimuth) const {
    const DirectionKey key = canonical(90 - elevation, azimuth);
    if (!freeSpace_ && belowGround(key)) return noRadiationDb;
    const auto found = gains_.find(key);
    if (found == gains_.end()) {
      char text[96];
      std::snprintf(text, sizeof text, "the radiation pattern does not cover elevation %g, azimuth %g",
                    elevation, azimuth);
      throw ConversionError(text);
    }
    return found->second;
  }

  // The elevation of the greatest gain in the table. Where several directions
  // share it (a dipole in free space has a whole ring of them), the one nearest
  // the horizon, above it before below it.
  double elevationOfMaximum() const {
    if (gains_.empty()) throw ConversionError("the radiation pattern has no directions");
    double greatest = gains_.begin()->second;
    for (const auto& [key, gain] : gains_) greatest = std::max(greatest, gain);
    std::optional<double> best;
    for (const auto& [key, gain] : gains_) {
      if (gain < greatest - sameGainDb) continue;
      const double elevation = 90 - static_cast<double>(key.theta) / anglesPerDegree;
      if (!best || std::fabs(elevation) < std::fabs(*best) || (std::fabs(elevation) == std::fabs(*best) && elevation > *best)) {
        best = elevation;
      }
    }
    return *best;
  }

 private:
  static bool belowGround(const DirectionKey& key) { return key.theta > std::lround(90 * anglesPerDegree); }

  bool freeSpace_;
  std::map<DirectionKey, double> gains_;
};

}  // namespace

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

PatternCuts extractCuts(const std::vector<PatternRow>& rows, bool freeSpace, const CutRequest& request) {
  const PatternTable table(rows, freeSpace);
  PatternCuts cuts;
  cuts.elevationDeg = request.elevationDeg ? *request.elevationDeg : table.elevationOfMaximum();
  const int count = pointCount(request);
  for (int j = 0; j < count; ++j) cuts.azimuthGains.push_back(table.gain(cuts.elevationDeg, j * request.stepDeg));
  cuts.azimuthDeg = request.azimuthDeg ? *request.azimuthDeg : azimuthOfMaximum(cuts.azimuthGains, request.stepDeg);
  for (int j = 0; j < count; ++j) cuts.elevationGains.push_back(table.gain(j * request.stepDeg, cuts.azimuthDeg));
  return cuts;
}

}  // namespace qz::nec
