// Builds what a figure shows from loaded plots: offsets to the strongest
// reference, each plot's view as the screen prepares it, the page's span.
#include "exportmodel/figure_model.h"

#include <algorithm>

#include "display/normalization.h"
#include "platform/machine/code_page_437.h"
#include "platform/text/shown_text.h"

namespace qz {
namespace {

// The screen's geometry is the same in every mode but for the size of a pixel,
// which only sets the ring that the deepest gains fall on; the export takes the
// EGA's.
constexpr DisplayMode geometryMode = DisplayMode::Ega;

std::optional<CutFigures> figuresOf(const AntennaPlot& plot, PatternCut cut) {
  try {
    return cutFigures(plot, cut);
  } catch (const FiguresError&) {
    return std::nullopt;
  }
}

// A text of the page in UTF-8, without the blanks around it.
std::string figureText(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return utf8FromCp437(text.substr(first, text.find_last_not_of(' ') + 1 - first));
}

FigureTrace traceOf(const NamedPlot& named, const Antenna& antenna, const Antenna& reference, const ViewState& view) {
  FigureTrace trace;
  trace.name = named.name;
  trace.plot = prepareShownPlot(antenna, reference, view, geometryMode);
  // A plot without title goes by the name of its file.
  trace.title = figureText(trace.plot.title);
  if (trace.title.empty()) trace.title = wellFormedUtf8(named.name);
  trace.ground = figureText(trace.plot.groundText);
  trace.frequency = figureText(trace.plot.frequencyLabel);
  trace.cutCaption = figureText(trace.plot.cutCaption);
  // The file writes a cut taken at 0 degrees without caption; the figure says so.
  if (trace.cutCaption.empty() && trace.plot.hasPlot) {
    trace.cutCaption = "0\u00b0 " + std::string(cutNames(view.cut).angleName);
  }
  if (trace.plot.hasPlot) trace.figures = figuresOf(named.plot, view.cut);
  return trace;
}

// The page is a full circle or axis when any trace is; its grid and window are
// those of the first trace of its span. An azimuth cut holds all 360 degrees
// (the loader mirrors a half pattern), so on a full page it runs across; an
// elevation cut over ground stays above the ground.
void settlePage(FigureModel& model) {
  const auto full = [](const FigureTrace& t) { return t.plot.hasPlot && t.plot.angleSpan == 360; };
  model.angleSpan = std::any_of(model.traces.begin(), model.traces.end(), full) ? 360 : 180;
  for (std::size_t i = 0; i < model.traces.size() && !model.page; ++i) {
    if (model.traces[i].plot.hasPlot && model.traces[i].plot.angleSpan == model.angleSpan) model.page = i;
  }
  if (!model.page) model.angleSpan = 360;
  if (model.view.cut == PatternCut::Elevation) return;
  for (FigureTrace& trace : model.traces) trace.plot.angleSpan = model.angleSpan;
}

// Traces that would read the same in the legend and the table are numbered.
void numberAlikeTraces(std::vector<FigureTrace>& traces) {
  const auto alike = [](const FigureTrace& a, const FigureTrace& b) {
    return a.title == b.title && a.cutCaption == b.cutCaption && a.frequency == b.frequency && a.ground == b.ground;
  };
  for (std::size_t i = 0; i < traces.size(); ++i) {
    int number = 0, count = 0;
    for (std::size_t j = 0; j < traces.size(); ++j) {
      if (!alike(traces[i], traces[j])) continue;
      ++count;
      if (j <= i) ++number;
    }
    if (count > 1) traces[i].suffix = " #" + std::to_string(number);
  }
}

}  // namespace

std::string FigureTrace::megahertz() const {
  constexpr std::string_view unit = " MHz";
  if (frequency.ends_with(unit)) return frequency.substr(0, frequency.size() - unit.size());
  return frequency;
}

std::string FigureModel::referenceLegend() const { return reference ? traces[*reference].plot.legend : std::string(); }

FigureModel buildFigureModel(const std::vector<NamedPlot>& plots, const ViewState& view, const GainUnit& unit,
                             bool figuresTable, const FigureOptions& options) {
  FigureModel model;
  model.options = options;
  model.view = view;
  model.unit = unit;
  model.figuresTable = figuresTable;
  std::vector<const AntennaPlot*> loaded;
  for (const NamedPlot& named : plots) loaded.push_back(&named.plot);
  // Without normalisation every trace keeps its own reference: no offsets.
  const std::vector<CutOffsets> offsets =
      options.normalize ? offsetsToStrongest(loaded) : std::vector<CutOffsets>(plots.size());
  std::vector<Antenna> antennas(plots.size());
  for (std::size_t i = 0; i < plots.size(); ++i) {
    antennas[i].plot = plots[i].plot;
    antennas[i].offsets = offsets[i];
    if (plots[i].plot.hasCut(view.cut) && !model.reference && offsets[i].forCut(view.cut) == 0) model.reference = i;
  }
  const Antenna& reference = antennas[model.reference.value_or(0)];
  for (std::size_t i = 0; i < plots.size(); ++i) {
    model.traces.push_back(traceOf(plots[i], antennas[i], reference, view));
    // An axis from -180 degrees shows an azimuth half pattern whole, as the
    // loader mirrored it.
    ShownPlot& plot = model.traces.back().plot;
    if (options.fromMinus180 && view.plotKind == PlotKind::Rectangular && view.cut == PatternCut::Azimuth &&
        plot.angleSpan != 360) {
      plot.angleSpan = 360;
      plot.mapping = setPlotWindow(selectPlotViewport(geometryMode, PlotKind::Rectangular), WindowKind::Rectangular,
                                   360, view.gainCutoff);
    }
  }
  numberAlikeTraces(model.traces);
  settlePage(model);
  if (options.bothCuts && view.cut == PatternCut::Azimuth) {
    ViewState elevation = view;
    elevation.cut = PatternCut::Elevation;
    FigureOptions single = options;
    single.bothCuts = false;
    model.elevationCut =
        std::make_shared<const FigureModel>(buildFigureModel(plots, elevation, unit, figuresTable, single));
  }
  return model;
}

double peakInUnit(const CutFigures& figures, const GainUnit& unit) {
  return unit.gainUnitOffset == 0 ? figures.peakDbi : figures.peakDbd;
}

}  // namespace qz
