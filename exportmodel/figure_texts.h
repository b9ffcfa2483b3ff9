// The texts of a figure around its plot: the heading (the title and the facts
// all traces share), the legend (a row per trace when there are several, each
// with its line, its title, the facts it does not share and its peak gain;
// then the "0 dB = " line) and the table of pattern figures. Every legend row
// names the trace's cut and angle, frequency and ground, so that no two rows
// read the same.
#pragma once

#include <string>
#include <vector>

#include "export/figure_canvas.h"
#include "exportmodel/figure_layout.h"
#include "exportmodel/figure_model.h"

namespace qz {

void drawHeading(const FigureCanvas& canvas, const FigureModel& model, const Box& box);
void drawLegend(const FigureCanvas& canvas, const FigureModel& model, const Box& box);

// A short sample of a trace's line in its style, from x over `length` at y.
void drawLineSample(const FigureCanvas& canvas, std::size_t index, double x, double y, double length);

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

// A number to `decimals` places, with a minus sign and no negative zero.
std::string fixedNumber(double value, int decimals);

}  // namespace qz
