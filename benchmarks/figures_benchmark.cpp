// The cost of the pattern figures of one plot file (both cuts, full circles of
// 360 points), and of writing them as JSON: the work per file of a report.
#include <benchmark/benchmark.h>

#include "analysis/figures_json.h"
#include "benchmarks/beam_plot.h"
#include "plotdata/plot_file_loader.h"

namespace qz {
namespace {

AntennaPlot benchPlot() { return loadPlotFile(bench::beamPlotFile("Bench beam", "12", 1096), GainUnit{}); }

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
