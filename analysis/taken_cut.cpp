#include "analysis/taken_cut.h"

#include "analysis/figure_numbers.h"

namespace qz {
namespace {

constexpr int fullCircleDeg = 360;
constexpr int halfCircleDeg = 180;

bool isHalfPattern(int count) { return count == 91 || count == 181; }

}  // namespace

TakenCut::TakenCut(const PlotCut& gains, int stepDeg, bool overGround, int fileCount)
    : gains_(gains),
      stepDeg_(stepDeg),
      overGround_(overGround),
      count_(overGround ? halfCircleDeg / stepDeg + 1 : fullCircleDeg / stepDeg),
      given_(static_cast<std::size_t>(count_), fileCount == 0) {
  // The reader wrote the points at step * j and, for a half pattern, mirrored them
  // to 360 - step * j; 360 is the point at 0.
  const auto mark = [this](int angle) {
    angle %= fullCircleDeg;
    if (angle % stepDeg_ == 0 && angle / stepDeg_ < count_) given_[static_cast<std::size_t>(angle / stepDeg_)] = true;
  };
  for (int j = 0; j < fileCount && stepDeg * j <= fullCircleDeg; ++j) {
    mark(stepDeg * j);
    if (isHalfPattern(fileCount)) mark(fullCircleDeg - stepDeg * j);
  }
  for (const bool point : given_) givenCount_ += point ? 1 : 0;
}

double TakenCut::hundredths(int k) const { return hundredthsOf(stored(k)); }

std::optional<int> TakenCut::next(int k, Way way) const {
  int n = k + static_cast<int>(way);
  if (overGround_) {
    if (n < 0 || n >= count_) return std::nullopt;
  } else {
    n = (n + count_) % count_;
  }
  if (!given(n)) return std::nullopt;
  return n;
}

bool TakenCut::atGround(int k, Way way) const {
  const int n = k + static_cast<int>(way);
  return overGround_ && (n < 0 || n >= count_);
}

std::optional<int> TakenCut::pointAt(int angleDeg) const {
  if (angleDeg < 0 || angleDeg % stepDeg_ != 0 || angleDeg / stepDeg_ >= count_) return std::nullopt;
  const int k = angleDeg / stepDeg_;
  if (!given(k)) return std::nullopt;
  return k;
}

std::string missingAnglesText(const TakenCut& cut) {
  const std::string degree = "\xC2\xB0";
  std::string text;
  for (int k = 0; k < cut.count();) {
    if (cut.given(k)) {
      ++k;
      continue;
    }
    int last = k;
    while (last + 1 < cut.count() && !cut.given(last + 1)) ++last;
    if (!text.empty()) text += ", ";
    text += std::to_string(cut.angleDeg(k)) + degree;
    if (last > k) text += " to " + std::to_string(cut.angleDeg(last)) + degree;
    k = last + 1;
  }
  return text;
}

}  // namespace qz
