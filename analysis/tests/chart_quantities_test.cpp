// The names of the chart's quantities and the panels they stand for, as the
// catalogue's chart columns give them.
#include "analysis/chart_quantities.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace qz {
namespace {

std::vector<std::string_view> captionsOf(const std::vector<ChartPanel>& panels) {
  std::vector<std::string_view> captions;
  for (const ChartPanel& panel : panels) captions.push_back(panel.chart().caption);
  return captions;
}

TEST(ChartQuantities, TheNamesInTheirPlaces) {
  EXPECT_EQ(chartQuantityNames(), "gain, fb, fr, beamwidth, swr, r, x, takeoff, smith");
}

TEST(ChartQuantities, ListsOfNames) {
  const struct {
    std::string_view list;
    std::vector<std::string_view> captions;  // nothing: refused
    std::string_view badName;
  } cases[] = {
      {"gain,fb,fr,beamwidth,swr,r,x,takeoff,smith",
       {"Gain", "Front/back", "Front/rear", "Beamwidth", "SWR", "R and X", "Take-off", "Smith chart"},
       ""},
      {"x", {"R and X"}, ""},
      {"swr,gain,r,x,swr", {"SWR", "Gain", "R and X"}, ""},
      {"Gain", {}, "Gain"},
      {"swr,", {}, ""},
      {"swr,,gain", {}, ""},
      {"", {}, ""},
      {"impedance_r_ohm", {}, "impedance_r_ohm"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    std::string badName = "left over";
    const std::optional<std::vector<ChartPanel>> panels = chartPanelsOf(c.list, badName);
    if (c.captions.empty()) {
      EXPECT_FALSE(panels);
      EXPECT_EQ(badName, c.badName);
    } else {
      ASSERT_TRUE(panels);
      EXPECT_EQ(captionsOf(*panels), c.captions);
    }
  }
}

TEST(ChartQuantities, EachNameStandsForAPanelOfRowsThatDrawAlike) {
  const std::string names = chartQuantityNames() + ", ";
  for (std::size_t start = 0, end; (end = names.find(", ", start)) != std::string::npos; start = end + 2) {
    const std::string name = names.substr(start, end - start);
    SCOPED_TRACE(name);
    const std::optional<ChartPanel> panel = chartPanelNamed(name);
    ASSERT_TRUE(panel);
    bool named = false;
    for (const FigureRow* row : panel->rows) {
      named = named || row->chart.name == name;
      EXPECT_EQ(row->unit, panel->unit());
      EXPECT_EQ(row->chart.style, panel->chart().style);
      EXPECT_EQ(row->chart.cut, panel->chart().cut);
    }
    EXPECT_TRUE(named);
  }
  const ChartPanel r = chartPanelNamed("r").value(), x = chartPanelNamed("x").value();
  EXPECT_EQ(r, x);
  ASSERT_EQ(r.rows.size(), 2u);
  EXPECT_EQ(r.rows.front()->chart.name, "r") << "R is the panel's first";
}

TEST(ChartQuantities, AValueOfTheChartsCutOrOfTheCutItsRowNames) {
  FrequencyFigures frequency;
  frequency.impedance = Impedance{73.1, -2.5};
  frequency.swr = 1.4634;
  CutFigures azimuth, elevation;
  azimuth.peakDbi = 7.5;
  azimuth.peakDbd = 5.35;
  azimuth.frontToBackDb = 21.0;
  elevation.cut = PatternCut::Elevation;
  elevation.peakDbi = 9.0;
  elevation.peakDbd = 6.85;
  elevation.takeoffDeg = 24.0;
  frequency.cuts = {azimuth, elevation};
  const GainUnit dbd, dbi{"dBi", 0.0f};
  const auto value = [&](std::string_view name, PatternCut cut, const GainUnit& unit) {
    const ChartPanel panel = chartPanelNamed(name).value();
    for (const FigureRow* row : panel.rows) {
      if (row->chart.name == name) return chartValue(*row, frequency, cut, unit);
    }
    return std::optional<double>();
  };
  const struct {
    std::string_view name;
    PatternCut cut;
    const GainUnit& unit;
    std::optional<double> expected;
  } cases[] = {
      {"gain", PatternCut::Azimuth, dbd, 5.35},  {"gain", PatternCut::Azimuth, dbi, 7.5},
      {"gain", PatternCut::Elevation, dbi, 9.0}, {"fb", PatternCut::Azimuth, dbi, 21.0},
      {"fb", PatternCut::Elevation, dbi, {}},    {"takeoff", PatternCut::Azimuth, dbi, 24.0},
      {"r", PatternCut::Azimuth, dbi, 73.1},     {"x", PatternCut::Elevation, dbi, -2.5},
      {"swr", PatternCut::Azimuth, dbi, 1.4634}, {"smith", PatternCut::Azimuth, dbi, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(value(c.name, c.cut, c.unit), c.expected) << c.name << " " << static_cast<int>(c.cut);
  }
}

}  // namespace
}  // namespace qz
