// What a chart against frequency shows before anything is drawn: the panels
// asked for, the sources (each a sweep: a NEC file's frequencies or plot files
// taken together) with the figures of their frequencies, and the values each
// panel plots.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/chart_quantities.h"
#include "analysis/file_figures.h"
#include "plotdata/gain_unit.h"

namespace qz {

struct ChartSource {
  std::string title;      // the sweep's title, else its name; a measured sweep's name and "(measured)"
  bool measured = false;  // an analyser's sweep, laid over the models
  std::string ground;
  std::vector<FrequencyFigures> frequencies;  // rising frequency; those without a frequency are left out
  std::vector<double> positions;              // of each frequency on the horizontal axis
};

// The horizontal axis: the frequency, or a deck's variable swept at one frequency.
struct ChartAxis {
  std::optional<std::string> variable;  // its name, as the deck writes it
  double frequencyMhz = 0;              // of a variable's chart
};

struct ChartModel {
  std::vector<ChartPanel> panels;
  ChartAxis axis;
  std::vector<ChartSource> sources;
  PatternCut cut = PatternCut::Azimuth;
  GainUnit unit;
  double lineImpedanceOhm = defaultLineImpedanceOhm;
};

ChartModel buildChartModel(const std::vector<FileFigures>& sweeps, const std::vector<ChartPanel>& panels,
                           PatternCut cut, const GainUnit& unit, double lineImpedanceOhm);

// The chart of a deck's variable swept (--vary): the runs in the order of their
// values, each at its one frequency, as one source.
ChartModel buildVariedChartModel(const std::vector<FileFigures>& runs, const std::vector<ChartPanel>& panels,
                                 PatternCut cut, const GainUnit& unit, double lineImpedanceOhm);

// The caption under the horizontal axis ("Frequency, MHz", or the variable's
// name), and a point's place on it as a label says it ("14.150 MHz", "L = 5.1").
std::string axisCaption(const ChartModel& model);
std::string axisValueText(const ChartAxis& axis, double position);

// Which of a panel's rows: the first, or the second of a panel that draws two
// (X beside R).
enum class ChartPart { Main, Second };

// The value a row of a panel plots at a frequency, as chartValue of the chart
// quantities gives it for the chart's cut and unit.
std::optional<double> chartValue(const ChartModel& model, const FigureRow& row, const FrequencyFigures& frequency);

// The caption of a panel's axis, with its unit: "Gain, dBi", "SWR (50 Ω)",
// "R and X, Ω", "Smith chart (50 Ω)".
std::string panelCaption(const ChartModel& model, const ChartPanel& panel);

// The title and the facts line of the chart: the title the models share (a
// measured sweep's own only where there is no model); the facts say what the
// chart is (the cut of its pattern panels, or the feed-point impedance), the
// band and, for one model, its ground.
std::string chartTitle(const ChartModel& model);
std::string chartFacts(const ChartModel& model);

}  // namespace qz
