// Fuzzes the chart against frequency: sweeps of up to four fuzzed plot files
// (names and titles of any bytes) with fuzzed impedances at each frequency,
// charted in a fuzzed set of panels, cut, unit and line, drawn as SVG and read
// back by libxml2. A finding is a crash, a sanitizer report, a failure to draw,
// or an SVG that is not well-formed XML with an svg element at its root.
#include <fuzzer/FuzzedDataProvider.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/chart_quantities.h"
#include "analysis/file_figures.h"
#include "export/chart_figure.h"
#include "exportmodel/chart_model.h"
#include "fuzz/svg_check.h"
#include "platform/runtime/qz_error.h"
#include "plotdata/gain_unit.h"
#include "plotdata/plot_file_loader.h"

namespace {

constexpr std::size_t mostFiles = 4;
constexpr std::size_t longestName = 64;
constexpr std::size_t largestPlotFile = 8192;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  // Every panel once, in the order of the chart's names (r and x are one),
  // each taken or not by a bit; gain when none is.
  std::vector<qz::ChartPanel> all;
  const std::string names = qz::chartQuantityNames() + ", ";
  for (std::size_t start = 0, end; (end = names.find(", ", start)) != std::string::npos; start = end + 2) {
    const qz::ChartPanel panel = *qz::chartPanelNamed(names.substr(start, end - start));
    if (std::find(all.begin(), all.end(), panel) == all.end()) all.push_back(panel);
  }
  std::vector<qz::ChartPanel> panels;
  const unsigned chosen = input.ConsumeIntegral<std::uint8_t>();
  for (std::size_t i = 0; i < all.size(); ++i) {
    if ((chosen >> i & 1) != 0) panels.push_back(all[i]);
  }
  if (panels.empty()) panels.push_back(all.front());
  const qz::PatternCut cut = input.ConsumeBool() ? qz::PatternCut::Elevation : qz::PatternCut::Azimuth;
  const qz::GainUnit unit = qz::gainUnitFor(input.ConsumeBool() ? "dbi" : "");
  const double line = input.ConsumeFloatingPointInRange<double>(0.1, 1e6);
  std::vector<qz::NamedFigures> files;
  const std::size_t count = input.ConsumeIntegralInRange<std::size_t>(1, mostFiles);
  for (std::size_t i = 0; i < count && input.remaining_bytes() > 0; ++i) {
    std::string name = input.ConsumeRandomLengthString(longestName);
    std::istringstream in(input.ConsumeRandomLengthString(largestPlotFile));
    try {
      qz::FileFigures figures = qz::fileFigures(name, qz::loadPlotFile(in, unit));
      if (input.ConsumeBool()) figures.title = input.ConsumeRandomLengthString(longestName);
      files.push_back({std::move(name), std::move(figures)});
    } catch (const qz::QzError&) {
    } catch (const qz::FiguresError&) {}
  }
  if (files.empty()) return 0;
  qz::FileFigures sweep = qz::plotSweep(files, line);
  for (qz::FrequencyFigures& frequency : sweep.frequencies) {
    if (!input.ConsumeBool()) continue;
    frequency.impedance = qz::Impedance{input.ConsumeFloatingPoint<double>(), input.ConsumeFloatingPoint<double>()};
  }
  qz::finishSweep(sweep);
  const qz::ChartModel model = qz::buildChartModel({sweep}, panels, cut, unit, line);
  qzfuzz::checkSvg(qz::renderChart(model, qz::FigureFormat::Svg, qz::defaultChartSize(model)), "chart.svg");
  return 0;
}
