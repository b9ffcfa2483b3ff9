#include "display/gain_surface.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace qz {
namespace {

constexpr int lineEveryDeg = 10;
// The factor of the polar plot's logarithmic scale for every 2 dB.
constexpr double factorPerTwoDb = 0.89;

struct Sampled {
  double thetaDeg;
  double phiDeg;
  std::optional<double> gainDbi;
};

std::optional<double> gainAt(const nec::PatternTable& table, nec::Polarization polarization, double thetaDeg,
                             double phiDeg) {
  const double phi = std::fmod(phiDeg, 360.0);
  const std::optional<nec::PatternRow> row = table.row(90 - thetaDeg, phi);
  if (!row) return std::nullopt;
  return nec::rowGain(*row, polarization);
}

// The samples of the lines: theta fixed (phi round), then phi fixed (theta
// from the zenith down to the nadir, or to the horizon over ground).
std::vector<std::vector<Sampled>> sampleLines(const nec::PatternTable& table, nec::Polarization polarization,
                                              int stepDeg) {
  const int lowestTheta = table.freeSpace() ? 180 : 90;
  const int lastRing = table.freeSpace() ? 180 - lineEveryDeg : 90;  // over ground the horizon is the last
  std::vector<std::vector<Sampled>> lines;
  for (int theta = lineEveryDeg; theta <= lastRing; theta += lineEveryDeg) {
    std::vector<Sampled>& line = lines.emplace_back();
    for (int phi = 0; phi <= 360; phi += stepDeg) line.push_back({double(theta), double(phi), {}});
  }
  for (int phi = 0; phi < 360; phi += lineEveryDeg) {
    std::vector<Sampled>& line = lines.emplace_back();
    for (int theta = 0; theta <= lowestTheta; theta += stepDeg) line.push_back({double(theta), double(phi), {}});
  }
  for (std::vector<Sampled>& line : lines) {
    for (Sampled& sample : line) sample.gainDbi = gainAt(table, polarization, sample.thetaDeg, sample.phiDeg);
  }
  return lines;
}

nec::Point3 pointAt(const Sampled& sample, const nec::Point3& centre, double distance) {
  constexpr double degree = std::numbers::pi / 180;
  const double theta = sample.thetaDeg * degree, phi = sample.phiDeg * degree;
  return {centre.x + distance * std::sin(theta) * std::cos(phi), centre.y + distance * std::sin(theta) * std::sin(phi),
          centre.z + distance * std::cos(theta)};
}

}  // namespace

std::vector<std::vector<nec::Point3>> gainSurfaceLines(const nec::PatternTable& table, nec::Polarization polarization,
                                                       const nec::Point3& centre, double radius, int stepDeg) {
  const std::vector<std::vector<Sampled>> sampled = sampleLines(table, polarization, std::max(stepDeg, 1));
  std::optional<double> peak;
  for (const std::vector<Sampled>& line : sampled) {
    for (const Sampled& sample : line) {
      if (sample.gainDbi && *sample.gainDbi > nec::noRadiationDb) {
        peak = std::max(peak.value_or(*sample.gainDbi), *sample.gainDbi);
      }
    }
  }
  std::vector<std::vector<nec::Point3>> lines;
  if (!peak) return lines;
  for (const std::vector<Sampled>& line : sampled) {
    std::vector<nec::Point3>* piece = nullptr;
    for (const Sampled& sample : line) {
      if (!sample.gainDbi) {
        piece = nullptr;  // the line breaks where the pattern has no direction
        continue;
      }
      if (piece == nullptr) piece = &lines.emplace_back();
      const double below = std::max(*peak - *sample.gainDbi, 0.0);
      piece->push_back(pointAt(sample, centre, radius * std::pow(factorPerTwoDb, below / 2)));
    }
  }
  std::erase_if(lines, [](const std::vector<nec::Point3>& piece) { return piece.size() < 2; });
  return lines;
}

}  // namespace qz
