// The cost of one figure for reports: two plot files overlaid, normalised and
// drawn at the default size, in each of the three formats; and one plot file
// whose title is as long as a line may be, with its table of figures, whose
// title must be fitted to the page.
#include <benchmark/benchmark.h>

#include "benchmarks/beam_plot.h"
#include "export/figure_document.h"
#include "plotdata/plot_file_loader.h"

namespace qz {
namespace {

std::vector<NamedPlot> benchPlots() {
  std::vector<NamedPlot> plots;
  for (int gain : {1096, 750}) {
    plots.push_back({"bench.plt", loadPlotFile(bench::beamPlotFile("Bench", "0", gain), GainUnit{})});
  }
  return plots;
}

void oneFigure(benchmark::State& state, FigureFormat format) {
  const FigureModel model = buildFigureModel(benchPlots(), ViewState{}, GainUnit{}, true);
  for (auto _ : state) {
    std::string bytes = renderFigure(model, format, defaultFigureSize(model));
    benchmark::DoNotOptimize(bytes);
  }
}

void longTitleFigure(benchmark::State& state) {
  const std::string title(65536, 'T');
  const std::vector<NamedPlot> plots = {{"long.plt", loadPlotFile(bench::beamPlotFile(title, "0", 1096), GainUnit{})}};
  const FigureModel model = buildFigureModel(plots, ViewState{}, GainUnit{}, true);
  for (auto _ : state) {
    std::string bytes = renderFigure(model, FigureFormat::Svg, defaultFigureSize(model));
    benchmark::DoNotOptimize(bytes);
  }
}

BENCHMARK(longTitleFigure)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(oneFigure, svg, FigureFormat::Svg)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(oneFigure, pdf, FigureFormat::Pdf)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(oneFigure, png, FigureFormat::Png)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qz
