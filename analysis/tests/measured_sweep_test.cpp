// A model's S11 written as a Touchstone file and read back, a measured sweep on
// a line other than its reference, and the measured resonances against the
// model's.
#include "analysis/measured_sweep.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/figures_csv.h"
#include "analysis/figures_json.h"
#include "analysis/figures_text.h"
#include "analysis/model_touchstone.h"
#include "analysis/reflection.h"
#include "analysis/sweep_comparison.h"
#include "testsupport/throws.h"
#include "touchstone/touchstone_reader.h"
#include "touchstone/touchstone_writer.h"

namespace qz {
namespace {

// A NEC entry whose frequencies have these impedances at feed 1 (tag 1, segment
// 16) and a second feed of 50 ohms.
FileFigures necRun(const std::vector<std::pair<double, Impedance>>& points) {
  FileFigures run;
  run.kind = EntryKind::Nec;
  run.file = "dipole.nec";
  run.title = "Dipole, 14 MHz";
  for (const auto& [mhz, z] : points) {
    FrequencyFigures frequency;
    frequency.frequencyMhz = mhz;
    frequency.ground = "FREE SPACE";
    frequency.sources = {{1, 16, z}, {2, 1, {50, 0}}};
    frequency.impedance = z;
    run.frequencies.push_back(frequency);
  }
  finishSweep(run);
  return run;
}

TEST(ModelTouchstone, WrittenAndReadBackGivesTheSameImpedancesToNineDigits) {
  const std::vector<std::pair<double, Impedance>> points = {{14.3, {75.25, 21.5}},   {14.0, {71.9, -10.31}},
                                                            {14.15, {73.6, 5.83}},   {7.05, {12.5, -310.0}},
                                                            {28.4, {2150.0, 900.0}}, {21.2, {8.0, 45.0}}};
  for (const double line : {50.0, 75.0, 450.0}) {
    SCOPED_TRACE(line);
    const FileFigures run = necRun(points);
    const touchstone::TouchstoneData written = modelTouchstone(run, {line, LineImpedanceOrigin::Option});
    const touchstone::TouchstoneData read = touchstone::parseTouchstone(touchstone::formatTouchstone(written), 1);
    EXPECT_EQ(read.referenceOhm, line);
    const FileFigures measured = measuredSweep("back.s1p", read, line);
    ASSERT_EQ(measured.frequencies.size(), points.size());
    const std::vector<double> rising = {7.05, 14.0, 14.15, 14.3, 21.2, 28.4};
    for (std::size_t i = 0; i < rising.size(); ++i) {
      EXPECT_EQ(*measured.frequencies[i].frequencyMhz, rising[i]);
      const Impedance want =
          std::find_if(points.begin(), points.end(), [&](const auto& p) { return p.first == rising[i]; })->second;
      const Impedance got = *measured.frequencies[i].impedance;
      const double size = std::hypot(want.resistanceOhm, want.reactanceOhm);
      EXPECT_LT(std::hypot(got.resistanceOhm - want.resistanceOhm, got.reactanceOhm - want.reactanceOhm), size * 5e-9)
          << rising[i] << " MHz";
    }
    EXPECT_TRUE(measured.warnings.empty());
  }
}

TEST(LineImpedance, TheOptionThenTheDeckCardThenFiftyOhms) {
  struct Case {
    std::optional<double> option, deckCard;
    double ohm;
    LineImpedanceOrigin origin;
  };
  const Case cases[] = {{75, 450, 75, LineImpedanceOrigin::Option},
                        {std::nullopt, 450, 450, LineImpedanceOrigin::DeckCard},
                        {std::nullopt, std::nullopt, 50, LineImpedanceOrigin::Default}};
  for (const Case& c : cases) {
    const LineImpedance line = lineImpedanceFor(c.option, c.deckCard);
    EXPECT_EQ(line.ohm, c.ohm);
    EXPECT_EQ(line.origin, c.origin);
  }
}

TEST(ModelTouchstone, CommentsNameTheRunAndTheLine) {
  const FileFigures run = necRun({{14.0, {72, -10}}, {14.1, {73, 0}}});
  const touchstone::TouchstoneData second = modelTouchstone(run, {75, LineImpedanceOrigin::DeckCard}, 2);
  EXPECT_EQ(second.comments,
            (std::vector<std::string>{"S11 of a NEC-2 model, written by QZVIEW",
                                      "Source: dipole.nec, feed 2 (tag 2, segment 1)", "Title: Dipole, 14 MHz",
                                      "Ground: FREE SPACE", "Z0 75 ohms: the deck's Z0 card"}));
  EXPECT_NEAR(std::abs(second.s11[0] - std::complex<double>(-0.2, 0)), 0, 1e-15);
  EXPECT_EQ(modelTouchstone(run, {}).comments.back(), "Z0 50 ohms: the default");
  EXPECT_TRUE(touchstone::formatTouchstone(modelTouchstone(run, {})).find("\n# MHz S RI R 50\n14 ") !=
              std::string::npos);
}

TEST(ModelTouchstone, RefusesWhatHoldsNoImpedance) {
  FileFigures plots = necRun({{14.0, {72, -10}}});
  plots.kind = EntryKind::Sweep;
  plots.file = "dipole-14.000.plt";
  const FileFigures failed = failedFile("broken.nec", "nec2c failed");
  struct Case {
    const char* name;
    const FileFigures& run;
    std::size_t source;
    const char* message;
  };
  const FileFigures run = necRun({{14.0, {72, -10}}});
  const Case cases[] = {
      {"plot files", plots, 1,
       "dipole-14.000.plt: plot files hold no impedance; a Touchstone file is written from a NEC deck or output"},
      {"a failed run", failed, 1, "broken.nec: nec2c failed"},
      {"a source the run lacks", run, 3, "dipole.nec: no frequency of the run has a source 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(qz::testing::throws<ModelTouchstoneError>([&] { modelTouchstone(c.run, {}, c.source); }, c.message));
  }
}

TEST(MeasuredSweep, AnotherReferenceIsRenormalisedToTheLine) {
  touchstone::TouchstoneData data;
  data.referenceOhm = 75;
  data.frequenciesMhz = {14.0, 14.1, 14.2};
  data.s11 = {*reflectionOf({50, 0}, 75), {1, 0}, *reflectionOf({75, 30}, 75)};
  const FileFigures sweep = measuredSweep("analyser.s1p", data, 50);
  EXPECT_EQ(sweep.kind, EntryKind::Measured);
  EXPECT_EQ(sweep.warnings,
            (std::vector<std::string>{"S11 taken against 75 ohms, renormalised to the line's 50 ohms"}));
  EXPECT_NEAR(*sweep.frequencies[0].swr, 1.0, 1e-12);  // 50 ohms on a 50-ohm line
  EXPECT_FALSE(sweep.frequencies[1].impedance);        // an open
  EXPECT_FALSE(sweep.frequencies[1].swr);
  EXPECT_NEAR(*sweep.frequencies[2].swr, *standingWaveRatio({75, 30}, 50), 1e-12);
  ASSERT_EQ(sweep.swrWithin2.size(), 2u);  // the open between has no ratio
  EXPECT_EQ(sweep.swrWithin2[0].highMhz, 14.0);
  EXPECT_EQ(sweep.swrWithin2[1].lowMhz, 14.2);
}

TEST(SweepComparison, ShiftsOfTheMeasuredResonancesFromTheModels) {
  // X crosses 0 at 14.120 MHz in the model and at 14.310 MHz measured.
  const FileFigures model = necRun({{14.0, {60, -12}}, {14.2, {70, 8}}, {14.4, {80, 30}}});
  const FileFigures measured = necRun({{14.2, {55, -11}}, {14.4, {62, 9}}});
  const SweepComparison comparison = compareSweeps(model, measured);
  EXPECT_TRUE(comparison.overlaps);
  EXPECT_TRUE(comparison.warnings.empty());
  ASSERT_EQ(comparison.resonances.size(), 1u);
  EXPECT_EQ(resonanceShiftText(comparison.resonances[0]),
            "resonance 14.120 MHz in the model, 14.310 MHz measured: +0.190 MHz, +1.35 %");
  ASSERT_TRUE(comparison.measuredLeast);
  EXPECT_EQ(leastSwrText(*comparison.measuredLeast), "least SWR 1.26 at 14.200 MHz");
  EXPECT_EQ(leastSwrText(*comparison.modelLeast), "least SWR 1.33 at 14.000 MHz");
  EXPECT_EQ(resonanceShiftText({14.31, std::nullopt, std::nullopt, std::nullopt}),
            "resonance 14.310 MHz measured, none in the model");
  EXPECT_EQ(resonanceShiftText({13.9, 14.12, -0.22, -0.22 / 14.12 * 100}),
            "resonance 14.120 MHz in the model, 13.900 MHz measured: -0.220 MHz, -1.56 %");
}

TEST(SweepComparison, SweepsThatDoNotOverlapAreSaid) {
  const FileFigures model = necRun({{14.0, {60, -12}}, {14.3, {80, 30}}});
  FileFigures measured = necRun({{7.0, {55, -11}}, {7.3, {62, 9}}});
  measured.file = "forty.s1p";
  const SweepComparison comparison = compareSweeps(model, measured);
  EXPECT_FALSE(comparison.overlaps);
  EXPECT_EQ(
      comparison.warnings,
      (std::vector<std::string>{"forty.s1p: its 7.000 to 7.300 MHz do not overlap the model's 14.000 to 14.300 MHz"}));
  ASSERT_EQ(comparison.resonances.size(), 1u);
  EXPECT_EQ(comparison.resonances[0].modelMhz, 14.0857);  // the nearest, however far
}

TEST(MeasuredFigures, SetAgainstEveryNecRunThatWasRead) {
  const FileFigures model = necRun({{14.0, {60, -12}}, {14.2, {70, 8}}, {14.4, {80, 30}}});
  FileFigures second = model;
  second.file = "second.nec";
  FileFigures plot;
  plot.file = "yagi.plt";
  const std::vector<FileFigures> entries = {plot, model, failedFile("broken.nec", "nec2c stopped"), second};
  const FileFigures measured = necRun({{14.2, {55, -11}}, {14.4, {62, 9}}});
  const MeasuredFigures figures = measuredFigures(measured, entries);
  ASSERT_EQ(figures.models.size(), 2u);
  EXPECT_EQ(figures.models[0].modelFile, "dipole.nec");
  EXPECT_EQ(figures.models[1].modelFile, "second.nec");
  EXPECT_TRUE(measuredFigures(failedFile("bad.s1p", "line 2: x"), entries).models.empty());
  // Both resonances are reported to 0.1 kHz, and so is the shift between them.
  const ResonanceShift shift = figures.models[0].comparison.resonances.at(0);
  EXPECT_EQ(shift.measuredMhz, 14.31);
  EXPECT_EQ(shift.modelMhz, 14.12);
  EXPECT_EQ(shift.shiftMhz, 0.19);
  EXPECT_EQ(reportedShiftPercent(*shift.shiftPercent), 1.35);
}

// A measured file that could not be read keeps its place in each format.
TEST(MeasuredFigures, AFileRefusedKeepsItsPlaceInEachFormat) {
  FileFigures bad = failedFile("bad.s1p", "line 2: 2 values on a line, where a one-port file has 3");
  bad.kind = EntryKind::Measured;
  const std::vector<MeasuredFigures> measured = {measuredFigures(bad, {})};
  EXPECT_EQ(formatText({}, measured),
            "bad.s1p (measured)\n  Error           line 2: 2 values on a line, where a one-port file has 3\n");
  EXPECT_EQ(formatJson({}, measured),
            "{\"files\": [],\n \"measured\": [\n  {\"file\": \"bad.s1p\", \"error\": \"line 2: 2 values on a line, "
            "where a one-port file has 3\"}]}\n");
  const std::string csv = formatCsv({}, measured);
  EXPECT_TRUE(
      csv.ends_with("\nbad.s1p,,,,,,,,,,,,,,,,,,,,,,,,,,,,\"line 2: 2 values on a line, where a one-port file "
                    "has 3\",measured\n"))
      << csv;
}

}  // namespace
}  // namespace qz
