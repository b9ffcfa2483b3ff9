// The cost of one figure for reports: two plot files overlaid, normalised and
// drawn at the default size, in each of the three formats; one plot file whose
// title is as long as a line may be, with its table of figures, whose title must
// be fitted to the page; and a chart of a sweep of 200 frequencies against
// frequency.
#include <benchmark/benchmark.h>

#include "benchmarks/beam_plot.h"
#include "export/chart_figure.h"
#include "export/figure_document.h"
#include "exportmodel/tests/chart_fixture.h"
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

// Four panels (gain, front-to-back, beamwidth, SWR) of one source at 200
// frequencies, 800 x 750.
void chart200(benchmark::State& state, FigureFormat format) {
  std::string badName;
  const ChartModel model = buildChartModel({testing::resonantSweep("Bench", 200, 13.8, 14.6, 14.2)},
                                           *chartPanelsOf("gain,fb,beamwidth,swr", badName), PatternCut::Azimuth,
                                           GainUnit{}, defaultLineImpedanceOhm);
  for (auto _ : state) {
    std::string bytes = renderChart(model, format, defaultChartSize(model));
    benchmark::DoNotOptimize(bytes);
  }
}

BENCHMARK_CAPTURE(chart200, svg, FigureFormat::Svg)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(chart200, png, FigureFormat::Png)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qz
