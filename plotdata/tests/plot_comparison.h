// Plots compared as the tests of typed pattern values compare them: the plot
// that values' plot file reads as, and the first field in which two plots
// differ.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "plotdata/antenna_plot.h"
#include "plotdata/number_format.h"
#include "plotdata/pattern_values.h"
#include "plotdata/plot_file_loader.h"
#include "plotdata/plot_file_writer.h"
#include "plotdata/text_rules.h"

namespace qz::testing {

// The plot that the values' plot file reads as. The file holds the frequency
// and the cut angles to six digits, where the values keep all of theirs.
inline AntennaPlot readBack(const PatternValues& values, const GainUnit& unit) {
  AntennaPlot plot = loadPlotFile(plotFileText(values), unit);
  EXPECT_EQ(plot.frequencyMhz, plainNumber(decimalText(values.frequencyMhz.value_or(0))));
  plot.frequencyMhz = values.frequencyMhz;
  for (PatternCut cut : patternCuts) {
    if (!plot.hasCut(cut)) continue;
    EXPECT_EQ(plot.cut(cut)->angleDeg, plainNumber(decimalText(values.cut(cut)->angleDeg)));
    plot.cut(cut)->angleDeg = values.cut(cut)->angleDeg;
  }
  return plot;
}

// The first field in which two plots differ, for a readable failure; empty
// when they are the same.
inline std::string firstDifference(const AntennaPlot& a, const AntennaPlot& b) {
  if (a.title != b.title) return "title: " + a.title + " / " + b.title;
  if (a.groundText != b.groundText || a.overGround != b.overGround) return "ground";
  if (a.frequencyLabel != b.frequencyLabel) return "frequency label: " + a.frequencyLabel + " / " + b.frequencyLabel;
  if (a.frequencyMhz != b.frequencyMhz) return "frequency";
  if (a.angleStep != b.angleStep || a.angleSpan != b.angleSpan) return "step or span";
  if (a.oddNumbers != b.oddNumbers) return "odd numbers";
  for (PatternCut cut : patternCuts) {
    const std::string name(cutNames(cut).name);
    if (a.hasCut(cut) != b.hasCut(cut)) return name + " cut held by one only";
    if (!a.hasCut(cut)) continue;
    const CutData &x = *a.cut(cut), &y = *b.cut(cut);
    if (x.caption != y.caption) return name + " caption: " + x.caption + " / " + y.caption;
    if (x.angleDeg != y.angleDeg) return name + " angle";
    if (x.referenceGain != y.referenceGain || x.legend != y.legend) return name + " reference: " + x.legend;
    if (x.pointCount != y.pointCount) return name + " point count";
    for (std::size_t i = 0; i < x.gains.size(); ++i) {
      if (x.gains[i] != y.gains[i]) return name + " gain at " + std::to_string(i);
    }
  }
  return a == b ? "" : "a field this list leaves out";
}

}  // namespace qz::testing
