// The heading, the legend rows and the "0 dB = " line of a figure, and the
// texts they are made of.
#include "exportmodel/figure_texts.h"

#include "analysis/figure_numbers.h"
#include "export/plot_figure.h"

namespace qz {
namespace {

constexpr const char* separator = "  \u00b7  ";
constexpr double sampleLength = 40;
constexpr double subtitleDrop = 21;  // the facts' line under a subtitle
constexpr const char* normalisedNote = "Normalised to the strongest reference gain";
constexpr const char* ownReferenceNote = "Not normalised: each trace on its own reference gain";

// Several traces, each drawn against its own reference gain.
bool ownReferences(const FigureModel& model) { return !model.options.normalize && model.traces.size() > 1; }

std::string joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& part : parts) {
    if (part.empty()) continue;
    if (!out.empty()) out += separator;
    out += part;
  }
  return out;
}

std::string cutName(const FigureModel& model) {
  if (model.elevationCut) return "Azimuth and elevation";
  return std::string(cutNames(model.view.cut).title);
}

// The same trace in the elevation figure beside this one, if there is one.
const FigureTrace* elevationTwin(const FigureModel& model, const FigureTrace& trace) {
  if (!model.elevationCut) return nullptr;
  const auto index = static_cast<std::size_t>(&trace - model.traces.data());
  return index < model.elevationCut->traces.size() ? &model.elevationCut->traces[index] : nullptr;
}

// "9.87 dBi at 12.0°"; "No elevation data" (the notice of the cut it lacks) or
// nothing where the trace has no peak.
std::string peakValue(const FigureModel& model, const FigureTrace& trace) {
  if (!trace.plot.hasPlot) return std::string(cutNames(trace.plot.view.cut).noDataText);
  if (!trace.figures) return {};
  const CutFigures& f = *trace.figures;
  return fixedNumber(peakInUnit(f, model.unit), 2) + " " + model.unit.gainUnit + " at " +
         fixedNumber(f.peakDirectionDeg, 1) + "\u00b0";
}

// "Azimuth peak 9.87 dBi at 0.0°;  elevation 9.87 dBi at 12.0°".
std::string bothPeaks(const FigureModel& model, const FigureTrace& azimuth, const FigureTrace& elevation) {
  const std::string second = elevation.plot.hasPlot ? peakValue(*model.elevationCut, elevation) : "none";
  return "Azimuth peak " + peakValue(model, azimuth) + ";  elevation " + second;
}

// The facts of a trace in the legend: with both cuts, the angles of both.
std::string legendFacts(const FigureModel& model, const FigureTrace& trace) {
  const FigureTrace* twin = elevationTwin(model, trace);
  if (!twin) return traceFacts(trace);
  return joined({trace.cutCaption + ", " + (twin->plot.hasPlot ? twin->cutCaption : "no elevation cut"),
                 trace.frequency, trace.ground});
}

}  // namespace

std::string traceFacts(const FigureTrace& trace) { return joined({trace.cutCaption, trace.frequency, trace.ground}); }

std::string fixedNumber(double value, int decimals) { return withMinusSigns(fixedDecimals(value, decimals)); }

SharedFacts sharedFacts(const FigureModel& model) {
  SharedFacts facts;
  if (model.traces.empty()) return facts;
  const FigureTrace& first = model.traces.front();
  facts.cutCaption = first.cutCaption;
  facts.frequency = first.frequency;
  facts.ground = first.ground;
  facts.captionShared = facts.frequencyShared = facts.groundShared = true;
  for (const FigureTrace& trace : model.traces) {
    facts.captionShared = facts.captionShared && trace.cutCaption == first.cutCaption;
    facts.frequencyShared = facts.frequencyShared && trace.frequency == first.frequency;
    facts.groundShared = facts.groundShared && trace.ground == first.ground;
  }
  return facts;
}

std::string headingTitle(const FigureModel& model) {
  if (model.options.title) return *model.options.title;
  if (model.traces.size() == 1) return model.traces.front().title;
  return cutName(model) + " patterns of " + std::to_string(model.traces.size()) + " antennas";
}

std::string headingFacts(const FigureModel& model) {
  const SharedFacts shared = sharedFacts(model);
  std::string cut = model.traces.size() == 1 ? cutName(model) + (model.elevationCut ? " patterns" : " pattern")
                    : ownReferences(model)   ? std::string(ownReferenceNote)
                                             : std::string(normalisedNote);
  if (shared.captionShared && !shared.cutCaption.empty()) cut += ", " + shared.cutCaption;
  if (model.elevationCut) {
    const SharedFacts elevation = sharedFacts(*model.elevationCut);
    if (elevation.captionShared && !elevation.cutCaption.empty()) cut += ", " + elevation.cutCaption;
  }
  return joined({cut, shared.frequencyShared ? shared.frequency : "", shared.groundShared ? shared.ground : ""});
}

std::string peakText(const FigureModel& model, const FigureTrace& trace) {
  return trace.plot.hasPlot && trace.figures ? "Peak " + peakValue(model, trace) : peakValue(model, trace);
}

void drawHeading(const FigureCanvas& canvas, const FigureModel& model, const Box& box) {
  const double u = canvas.textUnit();
  const TextFont titleFont{figure_fonts::title, TextWeight::Bold};
  const TextFont factsFont{figure_fonts::subtitle};
  canvas.setGrey(Grey{0.0});
  canvas.text(canvas.fitted(headingTitle(model), box.width, titleFont), box.x, box.y + 19 * u, titleFont,
              TextAlign::Left);
  double y = box.y + 41 * u;
  if (model.options.subtitle) {
    canvas.text(canvas.fitted(*model.options.subtitle, box.width, factsFont), box.x, y, factsFont, TextAlign::Left);
    y += subtitleDrop * u;
  }
  canvas.setGrey(figure_lines::labelGrey);
  canvas.text(canvas.fitted(headingFacts(model), box.width, factsFont), box.x, y, factsFont, TextAlign::Left);
}

void drawLineSample(const FigureCanvas& canvas, std::size_t index, double x, double y, double length) {
  strokeTrace(canvas, {{x, y}, {x + length, y}}, index);
}

// One row of the legend: the trace's line, its title (numbered when another
// row would read the same) and at the right its peak gain; under them the
// trace's cut, frequency and ground, whole, as they tell traces apart.
void drawTraceRow(const FigureCanvas& canvas, const FigureModel& model, std::size_t index, const Box& row) {
  const double u = canvas.textUnit();
  const TextFont font{figure_fonts::legend}, bold{figure_fonts::legend, TextWeight::Bold};
  const FigureTrace& trace = model.traces[index];
  const double baseline = row.y + 14 * u;
  drawLineSample(canvas, index, row.x + 2 * u, baseline - 0.36 * font.size * u, sampleLength * u);
  std::string peak = peakText(model, trace);
  if (const FigureTrace* twin = elevationTwin(model, trace)) peak = bothPeaks(model, trace, *twin);
  const double textX = row.x + (sampleLength + 12) * u;
  const double textRight = row.right() - canvas.textWidth(peak, font) - 16 * u;
  const double suffixWidth = canvas.textWidth(trace.suffix, bold);
  const std::string title = canvas.fitted(trace.title, textRight - textX - suffixWidth, bold) + trace.suffix;
  canvas.setGrey(Grey{0.0});
  canvas.text(title, textX, baseline, bold, TextAlign::Left);
  canvas.setGrey(figure_lines::labelGrey);
  canvas.text(peak, row.right(), baseline, font, TextAlign::Right);
  const TextFont factsFont{figure_fonts::legendFacts};
  std::string facts = legendFacts(model, trace);
  if (ownReferences(model)) facts += separator + readableNumbers(trace.plot.legend);
  canvas.text(canvas.fitted(facts, row.right() - textX, factsFont), textX, baseline + legendFactsDrop * u, factsFont,
              TextAlign::Left);
}

// The "0 dB = " line, naming the reference when there are several traces, and
// the peak gain of a single one.
void drawReferenceRow(const FigureCanvas& canvas, const FigureModel& model, const Box& row) {
  const double u = canvas.textUnit();
  const TextFont font{figure_fonts::legend};
  std::string reference = readableNumbers(model.referenceLegend());
  if (ownReferences(model)) {
    reference = "0 dB = each trace's own reference gain, under its title";
  } else if (model.traces.size() > 1 && model.reference) {
    reference += ", the reference gain of " + model.traces[*model.reference].label();
  }
  // A single trace has its peak here; without a plot the page says so already.
  const bool single = model.traces.size() == 1 && model.traces.front().plot.hasPlot;
  std::string peak = single ? peakText(model, model.traces.front()) : "";
  if (model.elevationCut) {
    // Each cut has its own strongest reference.
    const std::string elevation = readableNumbers(model.elevationCut->referenceLegend());
    reference = "Azimuth " + reference + (elevation.empty() ? "" : ";  elevation " + elevation);
    if (single) peak = bothPeaks(model, model.traces.front(), model.elevationCut->traces.front());
  }
  const double baseline = row.y + 14 * u;
  canvas.setGrey(Grey{0.0});
  canvas.text(canvas.fitted(reference, row.width - canvas.textWidth(peak, font) - 16 * u, font), row.x, baseline, font,
              TextAlign::Left);
  canvas.text(peak, row.right(), baseline, font, TextAlign::Right);
}

void drawLegend(const FigureCanvas& canvas, const FigureModel& model, const Box& box) {
  const double rowHeight = legendRowHeight * canvas.textUnit();
  Box row{box.x, box.y, box.width, legendTraceRowHeight * canvas.textUnit()};
  if (model.traces.size() > 1) {
    for (std::size_t i = 0; i < model.traces.size(); ++i, row.y += row.height) drawTraceRow(canvas, model, i, row);
  }
  row.height = rowHeight;
  drawReferenceRow(canvas, model, row);
}

}  // namespace qz
