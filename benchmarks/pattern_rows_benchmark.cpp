// The memory of the largest sweep held: 1000 frequencies over the whole sphere
// at 1 degree, each row kept as a read of nec2c's printed row makes it (gains
// to two decimals, axial ratio to four, the far fields that give the circular
// gains), with the bytes the rows say they hold and the resident memory they
// take beyond what the process held before.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "benchmarks/resident_memory.h"
#include "necdata/nec_output.h"
#include "necdata/pattern_row_text.h"

namespace qz {
namespace {

float twoDecimals(double value) { return static_cast<float>(std::round(value * 100) / 100); }

// A row as nec2c would print it towards theta, phi at a frequency.
nec::PrintedPatternRow printedRow(int theta, int phi, int frequency) {
  const double t = theta * std::numbers::pi / 180, p = phi * std::numbers::pi / 180;
  const double a = 0.05 + std::fabs(std::sin(t) * std::cos(p + frequency / 100.0)), b = 0.02 + std::fabs(std::cos(t));
  nec::PrintedPatternRow row{static_cast<float>(theta), static_cast<float>(phi), twoDecimals(20 * std::log10(a)),
                             twoDecimals(20 * std::log10(b)), twoDecimals(10 * std::log10(a * a + b * b))};
  row.axialRatio = static_cast<float>(std::round(std::min(a, b) / std::max(a, b) * 1e4) / 1e4);
  row.tiltDeg = 12.5f;
  row.eThetaMagnitude = static_cast<float>(a);
  row.eThetaPhaseDeg = 10;
  row.ePhiMagnitude = static_cast<float>(b);
  row.ePhiPhaseDeg = -80;
  return row;
}

void holdThousandFrequencies(benchmark::State& state) {
  const int frequencies = static_cast<int>(state.range(0));
  std::size_t rows = 0, held = 0;
  long growth = 0;
  for (auto _ : state) {
    const long before = residentBytes();
    std::vector<nec::PatternRows> sweep(static_cast<std::size_t>(frequencies));
    for (int f = 0; f < frequencies; ++f) {
      nec::PatternRows& table = sweep[static_cast<std::size_t>(f)];
      for (int phi = 0; phi < 360; ++phi) {
        for (int theta = 0; theta <= 180; ++theta) table.push_back(nec::keptRow(printedRow(theta, phi, f), false));
      }
      table.close();
    }
    growth = residentBytes() - before;
    rows = held = 0;
    for (const nec::PatternRows& table : sweep) {
      rows += table.size();
      held += table.heldBytes();
    }
    benchmark::DoNotOptimize(rows);
  }
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["held_MiB"] = static_cast<double>(held) / (1 << 20);
  state.counters["resident_MiB"] = static_cast<double>(growth) / (1 << 20);
  state.counters["bytes_a_row"] = static_cast<double>(held) / static_cast<double>(rows);
}
BENCHMARK(holdThousandFrequencies)
    ->Arg(static_cast<long>(nec::mostFrequenciesAtOneDegree))
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
}  // namespace qz
