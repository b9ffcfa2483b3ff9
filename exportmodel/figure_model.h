// What a figure for reports shows, before anything is drawn: the view of each
// plot file as the screen would show it (prepareShownPlot), all of them drawn
// against the strongest reference gain of the cut, as key N does, with their
// texts in UTF-8 and the pattern figures of the cut shown.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/cut_figures.h"
#include "display/shown_plot.h"
#include "display/view_state.h"
#include "exportmodel/figure_options.h"
#include "plotdata/antenna_plot.h"
#include "plotdata/gain_unit.h"

namespace qz {

// A loaded plot file and the name it was given by.
struct NamedPlot {
  std::string name;
  AntennaPlot plot;
};

struct FigureTrace {
  std::string name;
  ShownPlot plot;  // gains less the offset to the strongest reference
  // The plot's texts as the page shows them, in UTF-8 without blanks around
  // them; a plot without title has its file's name.
  std::string title;
  std::string ground;
  std::string frequency;
  // The angle the cut was taken at, also when it is 0: "10° elevation" of an
  // azimuth cut, "0° azimuth" of an elevation cut.
  std::string cutCaption;
  // " #1", " #2" ... after the title of traces whose title, cut, frequency and
  // ground are all the same, so that their rows still tell them apart.
  std::string suffix;
  std::optional<CutFigures> figures;  // of the cut shown, when the plot has it

  std::string label() const { return title + suffix; }
  // The frequency as a number of MHz as the file wrote it ("14.2"), else the label.
  std::string megahertz() const;
};

// A marker of --marker: an angle of the cut and each trace's absolute gain
// there in the unit of the legends; nothing where a trace has no point there.
struct FigureMarker {
  double angleDeg = 0;
  std::vector<std::optional<double>> gains;  // by trace
};

struct FigureModel {
  FigureOptions options;
  // With --both-cuts, the elevation cut's figure beside this azimuth one: the
  // same files in the same order, so that each trace keeps its style.
  std::shared_ptr<const FigureModel> elevationCut;
  ViewState view;
  GainUnit unit;
  std::vector<FigureTrace> traces;
  bool figuresTable = false;
  std::vector<FigureMarker> markers;
  bool beamEdges = false;  // ticks at each trace's peak and -3 dB edges
  // The angle span of the page: 360 when any trace is a full circle or axis.
  int angleSpan = 360;
  // The trace whose reference is the strongest, the one "0 dB = " names;
  // nothing when no plot has the cut shown.
  std::optional<std::size_t> reference;
  // The trace whose view the page's grid and window are: the first plot of
  // the page's span; nothing when no plot has the cut shown.
  std::optional<std::size_t> page;

  const ShownPlot* pagePlot() const { return page ? &traces[*page].plot : nullptr; }
  // The "0 dB = " legend of the reference, empty without one.
  std::string referenceLegend() const;
};

FigureModel buildFigureModel(const std::vector<NamedPlot>& plots, const ViewState& view, const GainUnit& unit,
                             bool figuresTable, const FigureOptions& options = {});

// The peak gain of the figures in the unit of the legends, dBi or dBd.
double peakInUnit(const CutFigures& figures, const GainUnit& unit);

}  // namespace qz
