// The pattern's own numbers of a sweep of 100 frequencies over the whole sphere
// at 1 degree (6 516 000 directions): written as CSV and as JSON into a sink
// that drops the text (the cost of making it, in bytes a second), and as CSV
// through an output file to the temporary folder (the disk's pace). The rows
// are made on the fly, so the benchmark's memory is the writer's own.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <vector>

#include "necdata/pattern_row_text.h"
#include "patternfiles/pattern_points.h"
#include "platform/files/file_output.h"

namespace qz {
namespace {

using patternfiles::PatternPointsWriter;
using patternfiles::PointsFormat;
using patternfiles::PointsKind;

constexpr int thetaCount = 181;
constexpr int phiCount = 360;

// The rows of one frequency as nec2c reads them in, with their fields.
std::vector<nec::PatternRow> sphereRows() {
  std::vector<nec::PatternRow> rows;
  rows.reserve(thetaCount * phiCount);
  for (int phi = 0; phi < phiCount; ++phi) {
    for (int theta = 0; theta < thetaCount; ++theta) {
      const double t = theta * std::numbers::pi / 180, p = phi * std::numbers::pi / 180;
      const double a = 0.05 + std::fabs(std::sin(t) * std::cos(p)), b = 0.02 + std::fabs(std::cos(t));
      nec::PrintedPatternRow row{static_cast<float>(theta), static_cast<float>(phi),
                                 std::round(static_cast<float>(20 * std::log10(a)) * 100) / 100,
                                 std::round(static_cast<float>(20 * std::log10(b)) * 100) / 100,
                                 std::round(static_cast<float>(10 * std::log10(a * a + b * b)) * 100) / 100};
      row.axialRatio = static_cast<float>(std::round(std::min(a, b) / std::max(a, b) * 1e5) / 1e5);
      row.eThetaMagnitude = static_cast<float>(a);
      row.eThetaPhaseDeg = 10;
      row.ePhiMagnitude = static_cast<float>(b);
      row.ePhiPhaseDeg = -80;
      rows.push_back(nec::keptRow(row, false));
    }
  }
  return rows;
}

std::size_t writeSweep(PointsFormat format, int frequencies, const patternfiles::ChunkSink& sink) {
  static const std::vector<nec::PatternRow> rows = sphereRows();
  std::size_t bytes = 0;
  PatternPointsWriter writer(format, [&](std::string_view chunk) {
    bytes += chunk.size();
    sink(chunk);
  });
  writer.beginSource("sweep.nec", PointsKind::Directions);
  for (int f = 0; f < frequencies; ++f) {
    const double frequencyMhz = 14.0 + 0.01 * f;
    for (const nec::PatternRow& row : rows) writer.direction(frequencyMhz, row);
  }
  writer.finish();
  return bytes;
}

void pointsOfSweep(benchmark::State& state, PointsFormat format) {
  const int frequencies = static_cast<int>(state.range(0));
  std::size_t bytes = 0;
  for (auto _ : state) bytes = writeSweep(format, frequencies, [](std::string_view) {});
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
  state.counters["rows"] = static_cast<double>(frequencies) * thetaCount * phiCount;
}

void csvOfSweep(benchmark::State& state) { pointsOfSweep(state, PointsFormat::Csv); }
void jsonOfSweep(benchmark::State& state) { pointsOfSweep(state, PointsFormat::Json); }

void csvOfSweepToFile(benchmark::State& state) {
  const int frequencies = static_cast<int>(state.range(0));
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("qzview-bench-points-" + std::to_string(::getpid()) + ".csv");
  std::size_t bytes = 0;
  for (auto _ : state) {
    OutputFile file(path.string());
    bytes = writeSweep(PointsFormat::Csv, frequencies, [&](std::string_view chunk) { file.write(chunk); });
    file.finish();
  }
  std::filesystem::remove(path);
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
}

BENCHMARK(csvOfSweep)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(jsonOfSweep)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(csvOfSweepToFile)->Arg(10)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qz
