// Fuzzes the export: up to four fuzzed plot files (names and titles of any
// bytes) made into a figure of every kind of view, drawn as SVG at a fuzzed
// size within the bounds of --size, and the SVG read back by libxml2. A
// finding is a crash, a sanitizer report, a failure to draw, or an SVG that is
// not well-formed XML with an svg element at its root.
#include <fuzzer/FuzzedDataProvider.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "export/figure_document.h"
#include "exportmodel/figure_model.h"
#include "fuzz/svg_check.h"
#include "platform/runtime/qz_error.h"
#include "plotdata/gain_unit.h"
#include "plotdata/plot_file_loader.h"

namespace {

constexpr std::size_t mostPlots = 4;
constexpr std::size_t longestName = 96;
constexpr std::size_t largestPlotFile = 8192;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  qz::ViewState view;
  view.plotKind = input.ConsumeBool() ? qz::PlotKind::Polar : qz::PlotKind::Rectangular;
  view.radialScale = input.ConsumeBool() ? qz::RadialScale::Log : qz::RadialScale::Linear;
  view.cut = input.ConsumeBool() ? qz::PatternCut::Elevation : qz::PatternCut::Azimuth;
  view.gainCutoff = -static_cast<float>(input.ConsumeIntegralInRange<int>(1, 100));
  const bool figures = input.ConsumeBool();
  const bool dbi = input.ConsumeBool();
  const qz::FigureSize figureSize{static_cast<double>(input.ConsumeIntegralInRange<int>(200, 1600)),
                                  static_cast<double>(input.ConsumeIntegralInRange<int>(150, 1600))};
  const bool defaultSize = input.ConsumeBool();
  const qz::GainUnit unit = qz::gainUnitFor(dbi ? "dbi" : "");
  std::vector<qz::NamedPlot> plots;
  const std::size_t count = input.ConsumeIntegralInRange<std::size_t>(1, mostPlots);
  for (std::size_t i = 0; i < count && input.remaining_bytes() > 0; ++i) {
    std::string name = input.ConsumeRandomLengthString(longestName);
    std::istringstream in(input.ConsumeRandomLengthString(largestPlotFile));
    try {
      plots.push_back({std::move(name), qz::loadPlotFile(in, unit)});
    } catch (const qz::QzError&) {}
  }
  if (plots.empty()) return 0;
  const qz::FigureModel model = qz::buildFigureModel(plots, view, unit, figures);
  const std::string svg =
      qz::renderFigure(model, qz::FigureFormat::Svg, defaultSize ? qz::defaultFigureSize(model) : figureSize);
  qzfuzz::checkSvg(svg, "figure.svg");
  return 0;
}
