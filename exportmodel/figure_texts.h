// The texts of a figure around its plot: the heading (the title and the facts
// all traces share), the legend (a row per trace when there are several, each
// with its title, the facts it does not share and its peak gain; then the
// "0 dB = " line). Every legend row names the trace's cut and angle, frequency
// and ground, so that no two rows read the same.
#pragma once

#include <string>

#include "exportmodel/figure_model.h"

namespace qz {

// The facts the heading names: a fact shared by every trace, or else nothing.
struct SharedFacts {
  std::string cutCaption, frequency, ground;
  bool captionShared = false, frequencyShared = false, groundShared = false;
};
SharedFacts sharedFacts(const FigureModel& model);

// The cut and its angle, the frequency and the ground of a trace, in one line.
std::string traceFacts(const FigureTrace& trace);

// The title and the line under it.
std::string headingTitle(const FigureModel& model);
std::string headingFacts(const FigureModel& model);

// "Peak 9.87 dBi at 0.0°", or what stands in its place.
std::string peakText(const FigureModel& model, const FigureTrace& trace);

// A legend row's peak (with both cuts, the peaks of both) and the facts under
// its title (with each trace on its own reference, that reference too).
std::string legendPeak(const FigureModel& model, const FigureTrace& trace);
std::string legendRowFacts(const FigureModel& model, const FigureTrace& trace);

// The "0 dB = " line and, for a single trace, its peak at the right.
struct ReferenceLine {
  std::string reference;
  std::string peak;
};
ReferenceLine referenceLine(const FigureModel& model);

}  // namespace qz
