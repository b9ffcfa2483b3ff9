// The cost of one figure for reports: two plot files overlaid, normalised and
// drawn at the default size, in each of the three formats.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <sstream>

#include "export/figure_document.h"
#include "plotdata/plot_file_loader.h"

namespace qz {
namespace {

// A beam of cos^4 power towards 0 degrees with a back lobe 20 dB down, as a
// section of 360 points.
std::string benchSection(int gain) {
  std::string text = std::to_string(gain) + "\r\n360\r\n";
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

std::vector<NamedPlot> benchPlots() {
  std::vector<NamedPlot> plots;
  for (int gain : {1096, 750}) {
    std::istringstream in("Bench\r\nFREE SPACE\r\n14.2\r\n0\r\n" + benchSection(gain) + "0\r\n" + benchSection(gain));
    plots.push_back({"bench.plt", loadPlotFile(in, GainUnit{})});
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

BENCHMARK_CAPTURE(oneFigure, svg, FigureFormat::Svg)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(oneFigure, pdf, FigureFormat::Pdf)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(oneFigure, png, FigureFormat::Png)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qz
