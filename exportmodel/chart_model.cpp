/*
 * Turns the figures of sweeps into a ChartModel and derives the chart's texts from it. Two
 * builders start from emptyModel: one makes a source of each sweep with frequencies as positions,
 * the other gathers runs of a varied deck into a single source with the variable's values as
 * positions. Both fill a source's frequencies and positions in step, so index i of one belongs to
 * index i of the other, and settle the ground before the source is moved into the model. The
 * caption, title and facts functions only read the finished model.
 */
#include "exportmodel/chart_model.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "exportmodel/number_texts.h"

namespace qz {
namespace {

std::string numberText(double value) {
  std::string text = fixedNumber(value, 2);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

// A variable's value as the deck might write it: up to ten significant digits.
std::string variableText(double value) {
  // The longest result, a sign, ten digits, a point and an exponent such as e-308, takes 17
  // characters, so 32 hold it with its terminator.
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

ChartModel emptyModel(const std::vector<ChartPanel>& panels, PatternCut cut, const GainUnit& unit,
                      double lineImpedanceOhm) {
  ChartModel model;
  model.panels = panels;
  model.cut = cut;
  model.unit = unit;
  model.lineImpedanceOhm = lineImpedanceOhm;
  return model;
}

// A NEC run names its ground at each frequency; the chart names it when it is one.
void nameSharedGround(ChartSource& source) {
  // A ground the sweep itself names is kept, and the test for no frequencies must come before
  // front() is called.
  if (!source.ground.empty() || source.frequencies.empty()) return;
  const std::string& first = source.frequencies.front().ground;
  const bool shared = std::all_of(source.frequencies.begin(), source.frequencies.end(),
                                  [&first](const FrequencyFigures& f) { return f.ground == first; });
  // Where the frequencies differ the ground stays empty, and chartFacts then leaves it out.
  if (shared) source.ground = first;
}

std::string titleOf(const FileFigures& sweep) { return sweep.title.empty() ? sweep.file : sweep.title; }

}  // namespace

ChartModel buildChartModel(const std::vector<FileFigures>& sweeps, const std::vector<ChartPanel>& panels,
                           PatternCut cut, const GainUnit& unit, double lineImpedanceOhm) {
  ChartModel model = emptyModel(panels, cut, unit, lineImpedanceOhm);
  for (const FileFigures& sweep : sweeps) {
    ChartSource source;
    source.measured = sweep.kind == EntryKind::Measured;
    // A measured sweep goes by its file name even when it has a title.
    source.title = source.measured ? sweep.file + " (measured)" : titleOf(sweep);
    source.ground = sweep.ground;
    for (const FrequencyFigures& frequency : sweep.frequencies) {
      // Skipping before both pushes keeps the two lists the same length.
      if (!frequency.frequencyMhz) continue;
      source.frequencies.push_back(frequency);
      source.positions.push_back(*frequency.frequencyMhz);
    }
    // Called after the filtering, so that only the frequencies kept decide whether the ground is
    // shared.
    nameSharedGround(source);
    model.sources.push_back(std::move(source));
  }
  return model;
}

ChartModel buildVariedChartModel(const std::vector<FileFigures>& runs, const std::vector<ChartPanel>& panels,
                                 PatternCut cut, const GainUnit& unit, double lineImpedanceOhm) {
  ChartModel model = emptyModel(panels, cut, unit, lineImpedanceOhm);
  ChartSource source;
  for (const FileFigures& run : runs) {
    // The order of the tests matters: front() is reached only once the run is known to have a
    // frequency.
    if (!run.vary || run.frequencies.empty() || !run.frequencies.front().frequencyMhz) continue;
    // True until a first run is kept; that run gives the title, the variable's name and the
    // frequency that stand for the whole chart.
    if (source.frequencies.empty()) {
      source.title = titleOf(run);
      model.axis = {run.vary->name, *run.frequencies.front().frequencyMhz};
    }
    source.frequencies.push_back(run.frequencies.front());
    // Positions follow the order of the runs passed in; nothing is sorted here.
    source.positions.push_back(run.vary->value);
  }
  nameSharedGround(source);
  // One source is added even if no run was kept; the axis then has no variable and is captioned as
  // frequency.
  model.sources.push_back(std::move(source));
  return model;
}

std::string axisCaption(const ChartModel& model) {
  return model.axis.variable ? *model.axis.variable : std::string("Frequency, MHz");
}

std::string axisValueText(const ChartAxis& axis, double position) {
  if (axis.variable) return *axis.variable + " = " + variableText(position);
  return fixedNumber(position, 3) + " MHz";
}

std::optional<double> chartValue(const ChartModel& model, const FigureRow& row, const FrequencyFigures& frequency) {
  // The four-argument overload does the work; this one only supplies the model's cut and unit.
  return chartValue(row, frequency, model.cut, model.unit);
}

std::string panelCaption(const ChartModel& model, const ChartPanel& panel) {
  const std::string caption(panel.chart().caption);
  switch (panel.unit()) {
    // The gain's unit text comes from the model, unlike the fixed texts of the other units.
    case FigureUnit::Dbi: return caption + ", " + model.unit.gainUnit;
    case FigureUnit::Dbd: return caption + ", dBd";
    case FigureUnit::Db: return caption + ", dB";
    case FigureUnit::Degree: return caption + ", \u00b0";
    case FigureUnit::Ohm: return caption + ", \u03a9";
    case FigureUnit::Ratio: return caption + " (" + numberText(model.lineImpedanceOhm) + " \u03a9)";
  }
  // Reached by a unit that has no case above, which gets the caption alone.
  return caption;
}

namespace {

// The sources that name the chart: the models, or the measured sweeps where
// there is no model.
std::vector<const ChartSource*> namingSources(const ChartModel& model) {
  // The pointers refer into model.sources, so they hold only while the model lives and its sources
  // are not changed.
  std::vector<const ChartSource*> models, all;
  for (const ChartSource& source : model.sources) {
    all.push_back(&source);
    if (!source.measured) models.push_back(&source);
  }
  return models.empty() ? all : models;
}

// What the chart shows: the cut its pattern panels are of, the elevation cut of
// a take-off panel, or, with feed-point panels alone, the impedance.
std::string chartSubject(const ChartModel& model) {
  bool takeoff = false, pattern = false;
  for (const ChartPanel& panel : model.panels) {
    if (panel.chart().cut == PatternCut::Elevation) {
      takeoff = true;
    } else if (!panel.drawsFeedPoint()) {
      pattern = true;
    }
  }
  // Pattern panels win over a take-off panel, so a chart with both is named after the model's cut.
  // A model without panels falls to the impedance text.
  if (pattern || takeoff) return std::string(cutNames(pattern ? model.cut : PatternCut::Elevation).title) + " cut";
  return "Feed-point impedance";
}

}  // namespace

std::string chartTitle(const ChartModel& model) {
  const std::vector<const ChartSource*> naming = namingSources(model);
  if (naming.empty()) return "Figures against frequency";
  // One title that differs from the first is enough for the general title.
  for (const ChartSource* source : naming) {
    if (source->title != naming.front()->title) return "Figures against frequency";
  }
  return naming.front()->title;
}

std::string chartFacts(const ChartModel& model) {
  std::string facts = chartSubject(model);
  // Starting from reversed infinities leaves low above high when there is no position, and both
  // range texts below are then skipped.
  double low = INFINITY, high = -INFINITY;
  for (const ChartSource& source : model.sources) {
    // The range covers measured sweeps too, although they do not name the chart when a model is
    // present.
    for (const double position : source.positions) {
      low = std::min(low, position);
      high = std::max(high, position);
    }
  }
  if (low <= high && model.axis.variable) {
    facts += " \u00b7 " + *model.axis.variable + " from " + variableText(low) + " to " + variableText(high) +
             " \u00b7 " + fixedNumber(model.axis.frequencyMhz, 3) + " MHz";
  } else if (low <= high) {
    facts += " \u00b7 " + fixedNumber(low, 3) + " to " + fixedNumber(high, 3) + " MHz";
  }
  const std::vector<const ChartSource*> naming = namingSources(model);
  // With several naming sources no ground is given, even if theirs agree.
  if (naming.size() == 1 && !naming.front()->ground.empty()) facts += " \u00b7 " + naming.front()->ground;
  return facts;
}

}  // namespace qz
