// drawView for each mode and plot kind, on a pattern with structure in every degree.
#include <benchmark/benchmark.h>

#include <cmath>

#include "display/tests/display_fixture.h"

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

void drawViewIn(benchmark::State& state, DisplayMode mode, bool polar) {
  DisplayFixture f(mode);
  f.pages.first().plot = lobedPlot();
  f.view.polarPlot = polar;
  for (auto _ : state) {
    drawView(f.screen);
    benchmark::ClobberMemory();
  }
}

BENCHMARK_CAPTURE(drawViewIn, ega_polar, DisplayMode::Ega, true);
BENCHMARK_CAPTURE(drawViewIn, ega_rectangular, DisplayMode::Ega, false);
BENCHMARK_CAPTURE(drawViewIn, hercules_polar, DisplayMode::Hercules, true);
BENCHMARK_CAPTURE(drawViewIn, hercules_rectangular, DisplayMode::Hercules, false);
BENCHMARK_CAPTURE(drawViewIn, cga_polar, DisplayMode::Cga, true);
BENCHMARK_CAPTURE(drawViewIn, cga_rectangular, DisplayMode::Cga, false);

}  // namespace
}  // namespace qz
