// The cost of the pattern figures of one plot file (both cuts, full circles of
// 360 points), and of writing them as JSON: the work per file of a report.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <sstream>

#include "analysis/figures_json.h"
#include "plotdata/plot_file_loader.h"

namespace qz {
namespace {

// A beam of cos^4 power towards 0 degrees with a back lobe 20 dB down, in
// hundredths of a dB below the peak, as a plot file section of 360 points.
std::string beamSection(const std::string& caption) {
  std::string text = caption + "\r\n1096\r\n360\r\n";
  for (int a = 0; a < 360; ++a) {
    const double c = std::cos(a * std::numbers::pi / 180.0);
    const double db = c > 0 ? 40.0 * std::log10(c) : 40.0 * std::log10(-c) - 20.0;
    char field[8];
    std::snprintf(field, sizeof field, "%4d", static_cast<int>(std::lround(std::min(-db, 99.99) * 100.0)));
    text += field;
    if (a % 20 == 19) text += "\r\n";
  }
  return text;
}

AntennaPlot benchPlot() {
  const std::string file = "Bench beam\r\nFREE SPACE\r\n14.2\r\n" + beamSection("12") + beamSection("0");
  std::istringstream in(file);
  return loadPlotFile(in, GainUnit{});
}

void figuresOfOneFile(benchmark::State& state) {
  const AntennaPlot plot = benchPlot();
  for (auto _ : state) {
    FileFigures figures = fileFigures("bench.plt", plot);
    benchmark::DoNotOptimize(figures);
  }
}

void jsonOfOneFile(benchmark::State& state) {
  const std::vector<FileFigures> files = {fileFigures("bench.plt", benchPlot())};
  for (auto _ : state) {
    std::string json = formatJson(files);
    benchmark::DoNotOptimize(json);
  }
}

BENCHMARK(figuresOfOneFile);
BENCHMARK(jsonOfOneFile);

}  // namespace
}  // namespace qz
