// The model of a chart against frequency: round scales, the values each panel
// plots, the panels' captions and the chart's heading.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "exportmodel/chart_axes.h"
#include "exportmodel/chart_model.h"
#include "exportmodel/tests/chart_fixture.h"

namespace qz {
namespace {

// Without padding the scale ends on its outer ticks; with padding it ends just beyond the data,
// and the ticks lie inside.
TEST(ChartAxes, LinearScalesHaveRoundTicks) {
  struct ScaleCase {
    double low, high;
    // An aim rather than a count: 3 wanted gives four ticks for 4.9 to 5.02, at a step of 0.05.
    int wanted;
    bool padded;
    std::vector<double> ticks;
    double scaleLow, scaleHigh;
    int decimals;
  };
  // The padding is 3 % of the span: 0.009 on each side of 14.0 to 14.3. A single value is widened
  // first, 7.1 by 1 % to 7.029 and 7.171, and 3 % of that 0.142 then gives 7.02474 and 7.17526. A
  // lone 0 has no percentage to widen by and runs from -1 to 1.
  const ScaleCase cases[] = {
      {4.9, 5.02, 3, false, {4.9, 4.95, 5.0, 5.05}, 4.9, 5.05, 2},
      {-46.0, 77.0, 4, false, {-50, 0, 50, 100}, -50, 100, 0},
      {86.1, 87.4, 3, false, {86.0, 86.5, 87.0, 87.5}, 86.0, 87.5, 1},
      {0.0, 0.0, 2, false, {-1, 0, 1}, -1, 1, 0},
      {14.0, 14.3, 6, true, {14.0, 14.05, 14.1, 14.15, 14.2, 14.25, 14.3}, 13.991, 14.309, 2},
      {7.1, 7.1, 4, true, {7.05, 7.1, 7.15}, 7.02474, 7.17526, 2},
  };
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.low << " to " << c.high);
    const AxisScale scale = linearScale(c.low, c.high, c.wanted, c.padded);
    // Stops the test here on a wrong count, as the loop below indexes both lists.
    ASSERT_EQ(scale.ticks.size(), c.ticks.size());
    for (std::size_t i = 0; i < c.ticks.size(); ++i) EXPECT_NEAR(scale.ticks[i], c.ticks[i], 1e-9);
    EXPECT_NEAR(scale.low, c.scaleLow, 1e-5);
    EXPECT_NEAR(scale.high, c.scaleHigh, 1e-5);
    EXPECT_EQ(scale.decimals, c.decimals);
    // Whatever the rounding, the data must stay inside the scale.
    EXPECT_LE(scale.low, c.low);
    EXPECT_GE(scale.high, c.high);
  }
}

// Values as large as a double goes (an impedance in a nec2c output) once made
// a span of infinity and no step at all.
TEST(ChartAxes, ScalesOfExtremeValuesStayFinite) {
  // In the first pair high - low overflows to infinity, the second has no span at all, and NaN
  // makes every ordered comparison false.
  const double extremes[][2] = {{-1.7976931348623157e308, 1.7976931348623157e308},
                                {1e308, 1e308},
                                {-1e308, 0},
                                {std::numeric_limits<double>::quiet_NaN(), 1}};
  for (const auto& range : extremes) {
    for (bool padded : {false, true}) {
      const AxisScale scale = linearScale(range[0], range[1], 5, padded);
      EXPECT_TRUE(std::isfinite(scale.low) && std::isfinite(scale.high) && scale.high > scale.low)
          << range[0] << " to " << range[1];
      EXPECT_FALSE(scale.ticks.empty()) << range[0] << " to " << range[1];
      // With 5 ticks wanted, a bound of 20 catches a step far too small for its span.
      EXPECT_LE(scale.ticks.size(), 20u) << range[0] << " to " << range[1];
      EXPECT_GE(scale.decimals, 0);
    }
  }
}

// The fraction along the axis is log10 of the SWR, so the square root of 10 falls half-way and 2
// at about 0.301; a linear axis would put 2 at 0.111.
TEST(ChartAxes, SwrIsLogarithmicFrom1To10) {
  const AxisScale scale = swrScale();
  EXPECT_EQ(scale.fraction(1), 0.0);
  EXPECT_EQ(scale.fraction(10), 1.0);
  EXPECT_NEAR(scale.fraction(std::sqrt(10.0)), 0.5, 1e-12);
  EXPECT_NEAR(scale.fraction(2), std::log10(2.0), 1e-12);
  EXPECT_EQ(scale.ticks, (std::vector<double>{1, 1.5, 2, 3, 5, 10}));
}

TEST(ChartModel, EachPanelPlotsItsFigure) {
  // Three frequencies from 14.0 to 14.4 put the middle one, index 1, on the resonance of 14.2 MHz.
  const FileFigures sweep = testing::resonantSweep("D", 3, 14.0, 14.4, 14.2);
  const ChartModel byAzimuth = buildChartModel({sweep}, {}, PatternCut::Azimuth, GainUnit{}, 50);
  // Refers into byAzimuth, which has to outlive it.
  const FrequencyFigures& resonance = byAzimuth.sources.front().frequencies[1];
  using testing::chartRow;
  // The fixture's 2.15 dBi at resonance is 0 dBd, the unit a default GainUnit gives.
  EXPECT_NEAR(*chartValue(byAzimuth, chartRow("gain"), resonance), 0.0, 1e-12) << "in dBd";
  EXPECT_EQ(chartValue(byAzimuth, chartRow("r"), resonance), 73.0);
  EXPECT_NEAR(*chartValue(byAzimuth, chartRow("x"), resonance), 0.0, 1e-12);
  // At resonance the reactance vanishes, so the SWR is just 73 / 50 = 1.46.
  EXPECT_NEAR(*chartValue(byAzimuth, chartRow("swr"), resonance), 1.46, 1e-12);
  EXPECT_EQ(chartValue(byAzimuth, chartRow("fr"), resonance), 15.0);
  EXPECT_NEAR(*chartValue(byAzimuth, chartRow("takeoff"), resonance), 30.0, 1e-12)
      << "the take-off angle is the elevation cut's, whichever cut the chart shows";

  // Has a frequency but neither impedance nor cuts; each panel must then give no value instead of
  // a zero that would be plotted.
  FrequencyFigures bare;
  bare.frequencyMhz = 14.0;
  for (const std::string_view name : {"gain", "swr", "r", "x", "beamwidth", "takeoff"}) {
    EXPECT_FALSE(chartValue(byAzimuth, chartRow(name), bare)) << name << ": nothing where the figure does not exist";
  }
}

TEST(ChartModel, EachPanelIsCaptionedWithItsUnit) {
  const FileFigures sweep = testing::resonantSweep("D", 3, 14.0, 14.4, 14.2);
  const ChartModel dbd = buildChartModel({sweep}, {}, PatternCut::Azimuth, GainUnit{}, 50);
  // Differs from dbd in both gain unit and line, and 37.5 shows that the caption keeps a fraction
  // while 50 gets no decimals.
  const ChartModel line37 = buildChartModel({sweep}, {}, PatternCut::Azimuth, testing::dbi(), 37.5);
  const struct {
    // A reference, so both models above must live until the loop is done.
    const ChartModel& model;
    std::string_view name;
    std::string caption;
  } cases[] = {
      {dbd, "gain", "Gain, dBd"},
      {line37, "gain", "Gain, dBi"},
      {dbd, "fb", "Front/back, dB"},
      {dbd, "fr", "Front/rear, dB"},
      {dbd, "beamwidth", "Beamwidth, \u00b0"},
      {dbd, "swr", "SWR (50 \u03a9)"},
      {line37, "swr", "SWR (37.5 \u03a9)"},
      {dbd, "r", "R and X, \u03a9"},
      {dbd, "x", "R and X, \u03a9"},
      {dbd, "takeoff", "Take-off, \u00b0"},
      {line37, "smith", "Smith chart (37.5 \u03a9)"},
  };
  // "r" and "x" are two names with one caption, as both curves share a panel.
  for (const auto& c : cases) EXPECT_EQ(panelCaption(c.model, *chartPanelNamed(c.name)), c.caption) << c.name;
}

TEST(ChartModel, FrequenciesWithoutANumberAreLeftOut) {
  FileFigures sweep = testing::resonantSweep("D", 3, 14.0, 14.4, 14.2);
  // Takes the number from the middle frequency, so the count drops to 2 while the range in the
  // facts, set by the first and last, stays as it was.
  sweep.frequencies[1].frequencyMhz.reset();
  const ChartModel model = buildChartModel({sweep}, testing::chartPanels("swr"), PatternCut::Azimuth, GainUnit{}, 50);
  EXPECT_EQ(model.sources.front().frequencies.size(), 2u);
  EXPECT_EQ(chartFacts(model), "Feed-point impedance \u00b7 14.000 to 14.400 MHz \u00b7 FREE SPACE");
}

// The facts say what the chart is: the cut of its pattern panels, the elevation
// cut of the take-off angle, or the feed point's impedance; a measured sweep
// laid over a model leaves the title and the ground the model's.
TEST(ChartModel, TheHeadingSaysWhatTheChartIs) {
  const FileFigures model = testing::resonantSweep("Dipole", 3, 14.0, 14.4, 14.2);
  // Runs 0.1 MHz higher than the model, so that the range of both together, 14.000 to 14.500,
  // takes its low end from one and its high end from the other.
  FileFigures measured = testing::resonantSweep("", 3, 14.1, 14.5, 14.3);
  measured.kind = EntryKind::Measured;
  measured.file = "dipole.s1p";
  measured.ground.clear();
  // The take-off case asks for the azimuth cut and still expects "Elevation cut". The last case
  // has neither title nor ground: the file name stands in, marked as measured, and the facts end
  // without a trailing separator.
  const struct Case {
    std::vector<FileFigures> sweeps;
    std::string_view panels;
    PatternCut cut;
    std::string title;
    std::string facts;
  } cases[] = {
      {{model}, "gain,swr", PatternCut::Azimuth, "Dipole", "Azimuth cut \u00b7 14.000 to 14.400 MHz \u00b7 FREE SPACE"},
      {{model},
       "beamwidth",
       PatternCut::Elevation,
       "Dipole",
       "Elevation cut \u00b7 14.000 to 14.400 MHz \u00b7 FREE SPACE"},
      {{model},
       "takeoff,swr",
       PatternCut::Azimuth,
       "Dipole",
       "Elevation cut \u00b7 14.000 to 14.400 MHz \u00b7 FREE SPACE"},
      {{model},
       "swr,r,smith",
       PatternCut::Azimuth,
       "Dipole",
       "Feed-point impedance \u00b7 14.000 to 14.400 MHz \u00b7 FREE SPACE"},
      {{model, measured},
       "swr,smith",
       PatternCut::Azimuth,
       "Dipole",
       "Feed-point impedance \u00b7 14.000 to 14.500 MHz \u00b7 FREE SPACE"},
      {{measured},
       "smith",
       PatternCut::Azimuth,
       "dipole.s1p (measured)",
       "Feed-point impedance \u00b7 14.100 to 14.500 MHz"},
  };
  for (const Case& c : cases) {
    const ChartModel chart = buildChartModel(c.sweeps, testing::chartPanels(c.panels), c.cut, GainUnit{}, 50);
    // The facts name the failing case, since several share the title "Dipole".
    EXPECT_EQ(chartTitle(chart), c.title) << c.facts;
    EXPECT_EQ(chartFacts(chart), c.facts);
  }
}

TEST(ChartModel, ANecRunNamesItsGroundWhenEveryFrequencySharesIt) {
  FileFigures run = testing::resonantSweep("D", 2, 14.0, 14.4, 14.2);
  // With the sweep's own ground cleared, only the grounds of its frequencies are left to name it.
  run.ground.clear();
  for (FrequencyFigures& f : run.frequencies) f.ground = "PERFECT GROUND";
  EXPECT_EQ(buildChartModel({run}, {}, PatternCut::Azimuth, GainUnit{}, 50).sources.front().ground, "PERFECT GROUND");
  // One frequency that differs is enough to leave the ground empty, rather than name one that
  // holds for part of the run.
  run.frequencies.back().ground = "FREE SPACE";
  EXPECT_EQ(buildChartModel({run}, {}, PatternCut::Azimuth, GainUnit{}, 50).sources.front().ground, "");
}

}  // namespace
}  // namespace qz
