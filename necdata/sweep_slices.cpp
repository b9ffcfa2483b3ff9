#include "necdata/sweep_slices.h"

#include <algorithm>

namespace qz::nec {
namespace {

constexpr std::size_t printedRowBytes = 122;
constexpr std::size_t otherBytesAFrequency = std::size_t{1} << 20;  // currents, sources, headings

template <typename T>
void append(std::vector<T>& to, std::vector<T>& from) {
  to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

}  // namespace

std::size_t mostFrequenciesASlice(int stepDeg) {
  const std::size_t rowsEach = wholeSphereRows / static_cast<std::size_t>(stepDeg * stepDeg);
  return std::max<std::size_t>(1, largestNecOutputBytes / (rowsEach * printedRowBytes + otherBytesAFrequency));
}

std::vector<std::vector<double>> sweepSlices(const std::vector<double>& frequencies, int jobs, int stepDeg) {
  const std::size_t count = frequencies.size();
  if (count == 0) return {};
  const std::size_t most = mostFrequenciesASlice(stepDeg);
  const std::size_t slices =
      std::max(std::min(static_cast<std::size_t>(std::max(jobs, 1)), count), (count + most - 1) / most);
  std::vector<std::vector<double>> made;
  auto next = frequencies.begin();
  for (std::size_t i = 0; i < slices; ++i) {
    const std::size_t size = count / slices + (i < count % slices ? 1 : 0);
    made.emplace_back(next, next + static_cast<std::ptrdiff_t>(size));
    next += static_cast<std::ptrdiff_t>(size);
  }
  return made;
}

NecOutput joinedOutputs(std::vector<NecOutput> slices) {
  if (slices.empty()) return {};
  NecOutput whole = std::move(slices.front());
  for (std::size_t i = 1; i < slices.size(); ++i) {
    NecOutput& slice = slices[i];
    const std::size_t structuresBefore = whole.structures.size();
    for (FrequencyPattern& pattern : slice.patterns) {
      if (pattern.currents.structure) *pattern.currents.structure += structuresBefore;
    }
    append(whole.patterns, slice.patterns);
    append(whole.structures, slice.structures);
    append(whole.frequenciesWithoutPattern, slice.frequenciesWithoutPattern);
    append(whole.frequenciesWithDirectiveGainsOnly, slice.frequenciesWithDirectiveGainsOnly);
    whole.complete = whole.complete && slice.complete;
    if (slice.lastFrequencyMhz) whole.lastFrequencyMhz = slice.lastFrequencyMhz;
  }
  return whole;
}

}  // namespace qz::nec
