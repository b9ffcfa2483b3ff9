#include "analysis/taken_cut.h"

#include <algorithm>
#include <cmath>

#include "analysis/figure_numbers.h"

namespace qz {
namespace {

constexpr int fullCircleDeg = 360;
constexpr int halfCircleDeg = 180;
constexpr double hundredthsPerDb = 100;
constexpr double floorHundredths = 9999;  // a plot file's deepest point below its reference
// Angles that files give to hundredths are the same within this.
constexpr double sameAngleDeg = 1e-9;
constexpr double anglesPerDegree = 1e9;

bool isHalfPattern(int count) { return count == 91 || count == 181; }

// The step of points at 0, step, 2 step, ... that fill their span; 0 when they
// lie otherwise.
int evenStepOf(const std::vector<double>& angles, bool overGround) {
  if (angles.size() < 2) return 0;
  const double step = angles[1] - angles[0];
  const double span = overGround ? halfCircleDeg : fullCircleDeg - step;
  if (step != std::nearbyint(step) || angles.back() != span) return 0;
  for (std::size_t k = 0; k < angles.size(); ++k) {
    if (angles[k] != step * static_cast<double>(k)) return 0;
  }
  return static_cast<int>(step);
}

}  // namespace

TakenCut::TakenCut(const PlotCut& gains, int stepDeg, bool overGround, int fileCount)
    : stepDeg_(stepDeg), overGround_(overGround) {
  const int count = overGround ? halfCircleDeg / stepDeg + 1 : fullCircleDeg / stepDeg;
  given_.assign(static_cast<std::size_t>(count), fileCount == 0);
  for (int k = 0; k < count; ++k) {
    const float stored = gains[static_cast<std::size_t>(k * stepDeg)];
    angles_.push_back(k * stepDeg);
    levels_.push_back(stored);
    hundredths_.push_back(hundredthsOf(stored));
  }
  // The reader wrote the points at step * j and, for a half pattern, mirrored them
  // to 360 - step * j; 360 is the point at 0.
  const auto mark = [&](int angle) {
    angle %= fullCircleDeg;
    if (angle % stepDeg_ == 0 && angle / stepDeg_ < count) given_[static_cast<std::size_t>(angle / stepDeg_)] = true;
  };
  for (int j = 0; j < fileCount && stepDeg * j <= fullCircleDeg; ++j) {
    mark(stepDeg * j);
    if (isHalfPattern(fileCount)) mark(fullCircleDeg - stepDeg * j);
  }
  countGiven();
}

TakenCut::TakenCut(const CutValues& cut) : stepDeg_(0), overGround_(cut.span == CutSpan::AboveGround) {
  const std::vector<GainPoint> points = spannedPoints(cut);
  double greatest = noGainDbi;
  for (const GainPoint& point : points) greatest = std::max(greatest, point.gainDbi);
  const double floor = std::nearbyint(greatest * hundredthsPerDb) - floorHundredths;
  for (const GainPoint& point : points) {
    const double hundredths = hasGain(point.gainDbi) ? std::nearbyint(point.gainDbi * hundredthsPerDb) : floor;
    angles_.push_back(point.angleDeg);
    levels_.push_back(hundredths);
    hundredths_.push_back(hundredths);
  }
  given_.assign(points.size(), true);
  stepDeg_ = evenStepOf(angles_, overGround_);
  countGiven();
}

void TakenCut::countGiven() { givenCount_ = static_cast<int>(std::count(given_.begin(), given_.end(), true)); }

std::optional<int> TakenCut::next(int k, Way way) const {
  int n = k + static_cast<int>(way);
  if (overGround_) {
    if (n < 0 || n >= count()) return std::nullopt;
  } else {
    n = (n + count()) % count();
  }
  if (!given(n)) return std::nullopt;
  return n;
}

bool TakenCut::atGround(int k, Way way) const {
  const int n = k + static_cast<int>(way);
  return overGround_ && (n < 0 || n >= count());
}

double TakenCut::apartDeg(int k, int n, Way way) const {
  if (k == n) return 0;
  const double apart = way == Way::Higher ? angleDeg(n) - angleDeg(k) : angleDeg(k) - angleDeg(n);
  // Angles that files give as decimals lie apart by a decimal, to a billionth
  // of a degree: 0.1 - 359.9 is 0.2, not the 0.2000000000000227 of their
  // binary forms.
  return std::nearbyint((apart > 0 ? apart : apart + fullCircleDeg) * anglesPerDegree) / anglesPerDegree;
}

TakenCut::Place TakenCut::placeOf(double atDeg) const {
  Place place;
  const auto above = std::lower_bound(angles_.begin(), angles_.end(), atDeg - sameAngleDeg);
  const int index = static_cast<int>(above - angles_.begin());
  if (index < count() && std::fabs(angles_[static_cast<std::size_t>(index)] - atDeg) < sameAngleDeg) {
    place.at = index;
    return place;
  }
  if (count() == 0) return place;
  if (overGround_) {
    if (index == 0 || index == count()) return place;
    place.low = index - 1;
    place.high = index;
  } else {
    place.low = (index + count() - 1) % count();
    place.high = index % count();
  }
  return place;
}

std::optional<int> TakenCut::pointAt(double atDeg) const {
  const Place place = placeOf(atDeg);
  if (!place.at || !given(*place.at)) return std::nullopt;
  return place.at;
}

std::optional<double> TakenCut::hundredthsAt(double atDeg) const {
  const Place place = placeOf(atDeg);
  if (place.at) return given(*place.at) ? std::optional(hundredths(*place.at)) : std::nullopt;
  if (!place.low || !given(*place.low) || !given(*place.high)) return std::nullopt;
  const double span = apartDeg(*place.low, *place.high, Way::Higher);
  double from = atDeg - angleDeg(*place.low);
  if (from < 0) from += fullCircleDeg;
  const double low = hundredths(*place.low);
  return low + (hundredths(*place.high) - low) * (from / span);
}

std::optional<int> TakenCut::pointNear(double atDeg) const {
  const Place place = placeOf(atDeg);
  if (place.at) return pointAt(atDeg);
  if (!place.low || !given(*place.low) || !given(*place.high)) return std::nullopt;
  double below = atDeg - angleDeg(*place.low);
  if (below < 0) below += fullCircleDeg;
  return below <= apartDeg(*place.low, *place.high, Way::Higher) - below ? place.low : place.high;
}

std::string missingAnglesText(const TakenCut& cut) {
  const std::string degree = "\xC2\xB0";
  // A plot's angles are whole degrees; any other is written as it is.
  const auto text = [&](int k) {
    const double angle = cut.angleDeg(k);
    return angle == std::nearbyint(angle) ? std::to_string(std::lround(angle)) : figureNumberText(angle);
  };
  std::string missing;
  for (int k = 0; k < cut.count();) {
    if (cut.given(k)) {
      ++k;
      continue;
    }
    int last = k;
    while (last + 1 < cut.count() && !cut.given(last + 1)) ++last;
    if (!missing.empty()) missing += ", ";
    missing += text(k) + degree;
    if (last > k) missing += " to " + text(last) + degree;
    k = last + 1;
  }
  return missing;
}

}  // namespace qz
