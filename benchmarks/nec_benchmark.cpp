// NEC-2 runs: reading a nec2c output of 100 frequencies over the whole sphere in
// free space at 2 degrees (about 200 MB, from the page cache), with the resident
// memory it takes a row, and one PgDn of a NEC source on the screen (the plot of
// the next frequency made and drawn).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "app/nec_commands.h"
#include "benchmarks/resident_memory.h"
#include "display/pattern_screen.h"
#include "necdata/nec_run.h"
#include "necdata/nec_source.h"
#include "platform/machine/emulated_display.h"

namespace qz {
namespace {

namespace fs = std::filesystem;

// A row as nec2c prints it, about 120 bytes.
void appendRow(std::string& text, int theta, int phi, double frequencyMhz) {
  const double t = theta * M_PI / 180, p = phi * M_PI / 180;
  const double a = 0.05 + std::fabs(std::sin(t) * std::cos(p + frequencyMhz / 10)), b = 0.02 + std::fabs(std::cos(t));
  char row[160];
  std::snprintf(row, sizeof row, " %7.2f %9.2f %9.2f %8.2f %8.2f %11.4f %9.2f %-6s %11.4E %9.2f %11.4E %9.2f\n",
                static_cast<double>(theta), static_cast<double>(phi), 20 * std::log10(a), 20 * std::log10(b),
                10 * std::log10(a * a + b * b), std::min(a, b) / std::max(a, b), 12.5, "RIGHT", a, 10.0, b, -80.0);
  text += row;
}

// The output files made, removed when the benchmarks end.
struct MadeFiles {
  std::map<std::pair<int, int>, fs::path> paths;
  ~MadeFiles() {
    std::error_code ignored;
    for (const auto& [key, path] : paths) fs::remove(path, ignored);
  }
};

// The output file, made once per run of the benchmarks in the temporary folder.
const fs::path& sweepOutput(int frequencies, int stepDeg) {
  static MadeFiles files;
  std::map<std::pair<int, int>, fs::path>& made = files.paths;
  fs::path& path = made[{frequencies, stepDeg}];
  if (!path.empty()) return path;
  path = fs::temp_directory_path() / ("qzview-bench-" + std::to_string(::getpid()) + "-" + std::to_string(frequencies) +
                                      "-" + std::to_string(stepDeg) + ".out");
  std::ofstream out(path, std::ios::binary);
  out << "  NUMERICAL ELECTROMAGNETICS CODE (nec2c)\n\n ---------------- COMMENTS ----------------\n"
         " Benchmark beam\n\n -------- STRUCTURE SPECIFICATION --------\n\n";
  for (int f = 0; f < frequencies; ++f) {
    const double mhz = 14.0 + 0.01 * f;
    char heading[640];
    std::snprintf(heading, sizeof heading,
                  "  FREQUENCY : %.4E MHz\n\n -------- ANTENNA ENVIRONMENT --------\n FREE SPACE\n\n"
                  " --------- ANTENNA INPUT PARAMETERS ---------\n  TAG SEG\n  No: No:\n"
                  "    1    16  1.0000E+00  0.0000E+00  1.3646E-02  1.8638E-03  7.1938E+01 -9.8254E+00  "
                  "1.3646E-02  1.8638E-03  6.8231E-03\n\n ---------- RADIATION PATTERNS -----------\n\n"
                  " ---- ANGLES -----\n  THETA      PHI\n DEGREES   DEGREES\n",
                  mhz);
    std::string text = heading;
    for (int phi = 0; phi < 360; phi += stepDeg) {
      for (int theta = 0; theta <= 180; theta += stepDeg) appendRow(text, theta, phi, mhz);
    }
    out << text << "\n\n";
  }
  out << "  TOTAL RUN TIME: 0 msec\n";  // nec2c's closing line: the output is whole
  return path;
}

// Reading the output whole: bytes a second, and the resident memory it holds a
// row (beyond what the process held before).
void readNecOutput(benchmark::State& state) {
  const fs::path& path = sweepOutput(static_cast<int>(state.range(0)), 2);
  const auto bytes = static_cast<std::int64_t>(fs::file_size(path));
  std::size_t rows = 0;
  long growth = 0;
  for (auto _ : state) {
    const long before = residentBytes();
    const nec::NecRun run = nec::readNecRun(path.string());
    growth = residentBytes() - before;
    rows = 0;
    for (const nec::FrequencyPattern& pattern : run.output.patterns) rows += pattern.rows.size();
    benchmark::DoNotOptimize(rows);
  }
  state.SetBytesProcessed(state.iterations() * bytes);
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["file_bytes"] = static_cast<double>(bytes);
  state.counters["resident_bytes_a_row"] = static_cast<double>(growth) / static_cast<double>(rows);
}
BENCHMARK(readNecOutput)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(3);

// One PgDn (then PgUp, alternately) of a NEC source of 10 frequencies at 1 degree
// on the EGA screen: the next frequency's table, its cuts, plot and picture.
void stepFrequencyAndRedraw(benchmark::State& state) {
  const fs::path& path = sweepOutput(10, 1);
  std::shared_ptr<nec::NecSource> source = nec::openNecSource(path.string(), nec::NecViewRequest{});
  const GainUnit unit;
  EmulatedDisplay display(Adapter::Ega);
  display.setMode(DisplayMode::Ega, 0, 0);
  ColourScheme colours{};
  ViewState view;
  AntennaPages pages;
  pages.shown().plot = nec::necPlot(*source, unit);
  pages.shown().source = source;
  PatternScreen screen{display, DisplayMode::Ega, colours, view, pages};
  int direction = 1;
  for (auto _ : state) {
    if (!stepFrequency(screen, unit, direction)) {
      direction = -direction;
      stepFrequency(screen, unit, direction);
    }
    benchmark::DoNotOptimize(display.visibleFrame().pixels.data());
  }
}
BENCHMARK(stepFrequencyAndRedraw)->Unit(benchmark::kMicrosecond);

// The same for Up: the next elevation at the same frequency, no new table.
void stepCutAngleAndRedraw(benchmark::State& state) {
  const fs::path& path = sweepOutput(10, 1);
  std::shared_ptr<nec::NecSource> source = nec::openNecSource(path.string(), nec::NecViewRequest{});
  const GainUnit unit;
  EmulatedDisplay display(Adapter::Ega);
  display.setMode(DisplayMode::Ega, 0, 0);
  ColourScheme colours{};
  ViewState view;
  AntennaPages pages;
  pages.shown().plot = nec::necPlot(*source, unit);
  pages.shown().source = source;
  PatternScreen screen{display, DisplayMode::Ega, colours, view, pages};
  int direction = 1;
  for (auto _ : state) {
    if (!stepCutAngle(screen, unit, direction)) {
      direction = -direction;
      stepCutAngle(screen, unit, direction);
    }
  }
}
BENCHMARK(stepCutAngleAndRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qz

namespace qz {
namespace {

// V: the next polarisation at 1 degree, its default cuts found over the sphere.
void nextPolarizationAndRedraw(benchmark::State& state) {
  const fs::path& path = sweepOutput(10, 1);
  std::shared_ptr<nec::NecSource> source = nec::openNecSource(path.string(), nec::NecViewRequest{});
  const GainUnit unit;
  EmulatedDisplay display(Adapter::Ega);
  display.setMode(DisplayMode::Ega, 0, 0);
  ColourScheme colours{};
  ViewState view;
  AntennaPages pages;
  pages.shown().plot = nec::necPlot(*source, unit);
  pages.shown().source = source;
  PatternScreen screen{display, DisplayMode::Ega, colours, view, pages};
  for (auto _ : state) nextPolarization(screen, unit);
}
BENCHMARK(nextPolarizationAndRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qz
