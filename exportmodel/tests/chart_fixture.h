// Sweeps for the chart tests and benchmark: a dipole-like antenna whose input
// impedance is 73 ohms at resonance, with a reactance that changes sign there,
// and figures of its azimuth and elevation cuts that vary smoothly over the band.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/chart_quantities.h"
#include "analysis/file_figures.h"
#include "plotdata/gain_unit.h"

namespace qz::testing {

// Gains in dBi.
inline GainUnit dbi() {
  GainUnit unit;
  unit.gainUnit = "dBi";
  unit.gainUnitOffset = 0;
  return unit;
}

// The panels of a list of the chart's names, which the test knows to be good.
inline std::vector<ChartPanel> chartPanels(std::string_view list) {
  std::string badName;
  return chartPanelsOf(list, badName).value();
}

// The row a chart's name stands for.
inline const FigureRow& chartRow(std::string_view name) {
  const std::vector<const FigureRow*> rows = chartPanelNamed(name).value().rows;
  return **std::find_if(rows.begin(), rows.end(), [name](const FigureRow* row) { return row->chart.name == name; });
}

inline FileFigures resonantSweep(const std::string& title, int count, double lowMhz, double highMhz,
                                 double resonanceMhz, double gainDbi = 2.15) {
  FileFigures sweep;
  sweep.kind = EntryKind::Sweep;
  sweep.file = title + ".nec";
  sweep.title = title;
  sweep.ground = "FREE SPACE";
  for (int i = 0; i < count; ++i) {
    const double f = count == 1 ? lowMhz : lowMhz + (highMhz - lowMhz) * i / (count - 1);
    const double ratio = f / resonanceMhz;
    FrequencyFigures frequency;
    frequency.frequencyMhz = f;
    frequency.impedance = Impedance{73.0 * ratio * ratio, 600.0 * (ratio - 1.0 / ratio)};
    frequency.sources = {{1, 11, *frequency.impedance}};
    CutFigures azimuth;
    azimuth.cut = PatternCut::Azimuth;
    azimuth.peakDbi = gainDbi + 0.5 * (ratio - 1);
    azimuth.peakDbd = azimuth.peakDbi - 2.15;
    azimuth.beam = Beam{78.0 - 20 * (ratio - 1), 0, 0};
    azimuth.frontToBackDb = 20.0 + 40 * (ratio - 1);
    azimuth.frontToRearDb = 15.0;
    CutFigures elevation = azimuth;
    elevation.cut = PatternCut::Elevation;
    elevation.takeoffDeg = 30.0 - 10 * (ratio - 1);
    frequency.cuts = {azimuth, elevation};
    sweep.frequencies.push_back(frequency);
  }
  finishSweep(sweep);
  return sweep;
}

}  // namespace qz::testing
