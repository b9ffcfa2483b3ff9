// The texts of a figure's heading, legend rows and "0 dB = " line.
#include "exportmodel/figure_texts.h"

#include "exportmodel/number_texts.h"

namespace qz {
namespace {

constexpr const char* separator = "  \u00b7  ";
constexpr const char* normalisedNote = "Normalised to the strongest reference gain";
constexpr const char* ownReferenceNote = "Not normalised: each trace on its own reference gain";

// Several traces, each drawn against its own reference gain.
bool ownReferences(const FigureModel& model) { return !model.options.normalize && model.traces.size() > 1; }

std::string joined(const std::vector<std::string>& parts) {
  std::string out;
  // Empty parts are dropped before the separator is added, so a trace without a ground text gets
  // no dangling or doubled dot.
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
  // The index comes from the trace's address, so the caller must pass an element of model.traces
  // itself, not a copy. It finds the twin because both models are built from the same plots in the
  // same order.
  const auto index = static_cast<std::size_t>(&trace - model.traces.data());
  return index < model.elevationCut->traces.size() ? &model.elevationCut->traces[index] : nullptr;
}

// "9.87 dBi at 12.0°"; "No elevation data" (the notice of the cut it lacks) or
// nothing where the trace has no peak.
std::string peakValue(const FigureModel& model, const FigureTrace& trace) {
  // The notice follows the trace's own view, so an elevation twin names the elevation cut even
  // when the figure beside it is an azimuth one.
  if (!trace.plot.hasPlot) return std::string(cutNames(trace.plot.view.cut).noDataText);
  if (!trace.figures) return {};
  const CutFigures& f = *trace.figures;
  return fixedNumber(peakInUnit(f, model.unit), 2) + " " + model.unit.gainUnit + " at " +
         fixedNumber(f.peakDirectionDeg, 1) + "\u00b0";
}

// "Azimuth peak 9.87 dBi at 0.0°;  elevation 9.87 dBi at 12.0°".
std::string bothPeaks(const FigureModel& model, const FigureTrace& azimuth, const FigureTrace& elevation) {
  // The elevation peak is taken with the elevation model, which must exist here; both callers test
  // for it first. A twin without a plot reads "none" instead of the longer notice.
  const std::string second = elevation.plot.hasPlot ? peakValue(*model.elevationCut, elevation) : "none";
  return "Azimuth peak " + peakValue(model, azimuth) + ";  elevation " + second;
}

// The facts of a trace in the legend: with both cuts, the angles of both.
std::string legendFacts(const FigureModel& model, const FigureTrace& trace) {
  const FigureTrace* twin = elevationTwin(model, trace);
  if (!twin) return traceFacts(trace);
  // The two captions are joined by a comma as one part, since together they describe the cuts.
  // Frequency and ground are taken from the azimuth trace alone.
  return joined({trace.cutCaption + ", " + (twin->plot.hasPlot ? twin->cutCaption : "no elevation cut"),
                 trace.frequency, trace.ground});
}

}  // namespace

std::string traceFacts(const FigureTrace& trace) { return joined({trace.cutCaption, trace.frequency, trace.ground}); }

SharedFacts sharedFacts(const FigureModel& model) {
  SharedFacts facts;
  // Without traces the flags stay false and the texts empty, and front() is never reached.
  if (model.traces.empty()) return facts;
  const FigureTrace& first = model.traces.front();
  facts.cutCaption = first.cutCaption;
  facts.frequency = first.frequency;
  facts.ground = first.ground;
  // The first trace is the yardstick: a flag starts true and stays so only while every trace
  // equals it. A single trace thus shares all its facts. The texts keep the first trace's values
  // even when a flag ends false, so a reader must test the flag before using the text.
  facts.captionShared = facts.frequencyShared = facts.groundShared = true;
  for (const FigureTrace& trace : model.traces) {
    facts.captionShared = facts.captionShared && trace.cutCaption == first.cutCaption;
    facts.frequencyShared = facts.frequencyShared && trace.frequency == first.frequency;
    facts.groundShared = facts.groundShared && trace.ground == first.ground;
  }
  return facts;
}

std::string headingTitle(const FigureModel& model) {
  // A title given in the options wins even when it is empty, because only its presence is tested.
  if (model.options.title) return *model.options.title;
  if (model.traces.size() == 1) return model.traces.front().title;
  return cutName(model) + " patterns of " + std::to_string(model.traces.size()) + " antennas";
}

std::string headingFacts(const FigureModel& model) {
  const SharedFacts shared = sharedFacts(model);
  // A single trace is described by its cut, as in "Azimuth pattern", since the title above it is
  // then the antenna's. Several traces already have the cut in the default title, so this place
  // tells how their gains relate.
  std::string cut = model.traces.size() == 1 ? cutName(model) + (model.elevationCut ? " patterns" : " pattern")
                    : ownReferences(model)   ? std::string(ownReferenceNote)
                                             : std::string(normalisedNote);
  if (shared.captionShared && !shared.cutCaption.empty()) cut += ", " + shared.cutCaption;
  if (model.elevationCut) {
    // The elevation captions are compared among themselves, so one cut's angle can stand in the
    // heading while the other's differs between traces and is left to the legend rows.
    const SharedFacts elevation = sharedFacts(*model.elevationCut);
    if (elevation.captionShared && !elevation.cutCaption.empty()) cut += ", " + elevation.cutCaption;
  }
  return joined({cut, shared.frequencyShared ? shared.frequency : "", shared.groundShared ? shared.ground : ""});
}

std::string peakText(const FigureModel& model, const FigureTrace& trace) {
  // The word "Peak" goes only before a real value; a notice of missing data stands alone.
  return trace.plot.hasPlot && trace.figures ? "Peak " + peakValue(model, trace) : peakValue(model, trace);
}

std::string legendPeak(const FigureModel& model, const FigureTrace& trace) {
  if (const FigureTrace* twin = elevationTwin(model, trace)) return bothPeaks(model, trace, *twin);
  return peakText(model, trace);
}

std::string legendRowFacts(const FigureModel& model, const FigureTrace& trace) {
  std::string facts = legendFacts(model, trace);
  // With a common reference this would repeat the "0 dB = " line, so it is added only when each
  // trace has its own.
  if (ownReferences(model)) facts += separator + readableNumbers(trace.plot.legend);
  return facts;
}

ReferenceLine referenceLine(const FigureModel& model) {
  std::string reference = readableNumbers(model.referenceLegend());
  if (ownReferences(model)) {
    // This replaces the model's reference legend, which would name just one of the several
    // references in use.
    reference = "0 dB = each trace's own reference gain, under its title";
  } else if (model.traces.size() > 1 && model.reference) {
    reference += ", the reference gain of " + model.traces[*model.reference].label();
  }
  // A single trace has its peak here; without a plot the page says so already.
  const bool single = model.traces.size() == 1 && model.traces.front().plot.hasPlot;
  // With several traces the peaks stand in the legend rows, so this stays empty.
  std::string peak = single ? peakText(model, model.traces.front()) : "";
  if (model.elevationCut) {
    // Each cut has its own strongest reference.
    const std::string elevation = readableNumbers(model.elevationCut->referenceLegend());
    // The elevation part is left out when that cut has no reference, so no label stands without a
    // value.
    reference = "Azimuth " + reference + (elevation.empty() ? "" : ";  elevation " + elevation);
    if (single) peak = bothPeaks(model, model.traces.front(), model.elevationCut->traces.front());
  }
  return {reference, peak};
}

}  // namespace qz
