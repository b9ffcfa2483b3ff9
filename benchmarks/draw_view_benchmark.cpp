// drawView for each mode and plot kind, on a pattern with structure in every degree.
#include <benchmark/benchmark.h>

#include <cmath>

#include "display_fixture.h"

namespace qz {
namespace {

AntennaPlot lobedPlot() {
  AntennaPlot plot = DisplayFixture::constantPlot(0);
  for (int i = 0; i <= 360; ++i) {
    const double lobes = std::fabs(std::cos(i * 3.0 * M_PI / 180.0));
    plot.azimuthCut[static_cast<std::size_t>(i)] = static_cast<float>(20.0 * std::log10(std::max(lobes, 1e-3)));
  }
  return plot;
}

void drawViewIn(benchmark::State& state, ModeLimits limits, bool polar) {
  DisplayFixture f(limits);
  f.store.firstAntenna = lobedPlot();
  f.view.polarPlot = polar;
  selectPlotViewport(f.geometry, f.display, limits.mode, polar);
  for (auto _ : state) {
    drawView(f.context);
    benchmark::ClobberMemory();
  }
}

BENCHMARK_CAPTURE(drawViewIn, ega_polar, egaLimits, true);
BENCHMARK_CAPTURE(drawViewIn, ega_rectangular, egaLimits, false);
BENCHMARK_CAPTURE(drawViewIn, hercules_polar, herculesLimits, true);
BENCHMARK_CAPTURE(drawViewIn, hercules_rectangular, herculesLimits, false);
BENCHMARK_CAPTURE(drawViewIn, cga_polar, cgaLimits, true);
BENCHMARK_CAPTURE(drawViewIn, cga_rectangular, cgaLimits, false);

}  // namespace
}  // namespace qz
