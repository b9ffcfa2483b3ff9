// The figures of three files, written out by hand for the format tests: a loaded
// file with an azimuth cut that has every figure and an elevation cut over ground
// that lacks most, a loaded file with unreadable header numbers and warnings, and
// a failure.
#pragma once

#include <vector>

#include "analysis/file_figures.h"

namespace qz::testing {

inline CutFigures fullAzimuthCut() {
  CutFigures cut;
  cut.cut = PatternCut::Azimuth;
  cut.cutAngleDeg = 12.0;
  cut.points = 360;
  cut.stepDeg = 1;
  cut.referenceDbi = 10.96;
  cut.peakDbi = 10.96;
  cut.peakDbd = 8.81;
  cut.peakDirectionDeg = 0.0;
  cut.beam = Beam{58.2, 330.9, 29.1};
  cut.frontToBackDb = 22.4;
  cut.frontToRearDb = 18.1;
  cut.sideLobeDb = -25.3;
  cut.sideLobeDirectionDeg = 84.0;
  cut.minorLobeDb = -18.1;
  return cut;
}

inline CutFigures zenithElevationCut() {
  CutFigures cut;
  cut.cut = PatternCut::Elevation;
  cut.cutAngleDeg = 0.0;
  cut.points = 181;
  cut.stepDeg = 1;
  cut.referenceDbi = 10.96;
  cut.peakDbi = 10.96;
  cut.peakDbd = 8.81;
  cut.peakDirectionDeg = 90.0;
  cut.takeoffDeg = 90.0;
  return cut;
}

inline CutFigures oddAzimuthCut() {
  CutFigures cut;
  cut.cut = PatternCut::Azimuth;
  cut.points = 180;
  cut.stepDeg = 2;
  cut.referenceDbi = -3.5;
  cut.peakDbi = -3.5;
  cut.peakDbd = -5.65;
  cut.peakDirectionDeg = 358.0;
  cut.beam = Beam{2.0 / 3.0, 358.0 - 1.0 / 3.0, 358.0 + 1.0 / 3.0};
  cut.frontToBackDb = 0.004;
  cut.frontToRearDb = 0.0;
  cut.sideLobeDb = -0.004;
  cut.sideLobeDirectionDeg = 2.0;
  cut.minorLobeDb = -0.004;
  return cut;
}

// A cut in which every figure of the catalogue has a value of its own, none of
// whose texts is a part of another's, for the tests that every format shows
// every figure. A new figure needs its value here.
inline CutFigures everyFigureCut() {
  CutFigures cut;
  cut.cut = PatternCut::Elevation;
  cut.cutAngleDeg = 0.0;
  cut.points = 181;
  cut.stepDeg = 1;
  cut.referenceDbi = 10.17;
  cut.peakDbi = 20.23;
  cut.peakDbd = 18.08;
  cut.peakDirectionDeg = 140.4;
  cut.beam = Beam{50.5, 115.1, 165.6};
  cut.frontToBackDb = 80.83;
  cut.frontToRearDb = 90.97;
  cut.sideLobeDb = -11.19;
  cut.sideLobeDirectionDeg = 225.5;
  cut.minorLobeDb = -7.34;
  cut.takeoffDeg = 39.6;
  return cut;
}

inline std::vector<FileFigures> sampleFigures() {
  FileFigures yagi;
  yagi.file = "yagi.plt";
  yagi.title = "Yagi, \"Moxon\" 20 m";
  yagi.ground = "AVERAGE";
  yagi.frequencyMhz = 14.2;
  yagi.cuts = {fullAzimuthCut(), zenithElevationCut()};
  FileFigures odd;
  odd.file = "odd.plt";
  odd.ground = "FREE SPACE";
  odd.cuts = {oddAzimuthCut()};
  odd.warnings = {"azimuth section: 100 points, not 91, 180, 181 or 360",
                  "azimuth point 3 (6\u00b0): \"1.5\" is not a number"};
  return {yagi, odd, failedFile("broken.plt", "Error in plot file")};
}

// A maker's pattern file: an azimuth cut whose peak lies at the file's 302
// degrees, with the H_WIDTH and FRONT_TO_BACK the file states, and an
// elevation cut of uneven angles with its V_WIDTH; and a file that failed.
inline std::vector<FileFigures> makerFigures() {
  FileFigures panel;
  panel.kind = EntryKind::PatternFile;
  panel.file = "panel.msi";
  panel.title = "Panel";
  panel.ground = "FREE SPACE";
  panel.frequencyMhz = 1800;
  CutFigures azimuth = fullAzimuthCut();
  azimuth.cutAngleDeg = 0.0;
  azimuth.peakDirectionDeg = 58;
  azimuth.file = FileStatement{302, 65.0, 33.2};
  CutFigures elevation = zenithElevationCut();
  elevation.points = 459;
  elevation.stepDeg = 0;
  elevation.peakDirectionDeg = 355;
  elevation.takeoffDeg.reset();
  elevation.file = FileStatement{5, 7.0, std::nullopt};
  panel.cuts = {azimuth, elevation};
  panel.warnings = {"the elevation cut's 459 points are drawn resampled"};
  return {panel, failedFile("bad.msi", "line 3: the angle 400 lies outside 0 to 360")};
}

// A sweep of two frequencies: one with the impedance of two sources and an SWR
// range, one from a plot file without impedance; each with the zenith cut.
inline FileFigures sampleSweep() {
  FileFigures sweep;
  sweep.kind = EntryKind::Sweep;
  sweep.file = "dipole-14.000.plt";
  sweep.title = "Dipole";
  sweep.ground = "AVERAGE";
  sweep.lineImpedanceOhm = 50;
  FrequencyFigures fed;
  fed.frequencyMhz = 14.0;
  fed.impedance = Impedance{34.86, -25.05};
  fed.sources = {{2, 11, {34.86, -25.05}}, {3, 1, {50.0, 0.0}}};
  fed.cuts = {zenithElevationCut()};
  FrequencyFigures plain;
  plain.file = "dipole-14.200.plt";
  plain.frequencyMhz = 14.2;
  plain.cuts = {zenithElevationCut()};
  plain.warnings = {"azimuth cut: no data at 200\u00b0 to 358\u00b0"};
  sweep.frequencies = {fed, plain};
  finishSweep(sweep);
  sweep.swrWithin2 = {{13.9, 14.05}};
  return sweep;
}

}  // namespace qz::testing
