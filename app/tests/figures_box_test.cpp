#include "app/figures_box.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "analysis/figure_catalogue.h"
#include "analysis/figure_numbers.h"
#include "analysis/tests/figures_fixture.h"

namespace qz {
namespace {

// The box line of a figure: its label, then its value in the column(s).
const std::string* lineOf(const std::vector<std::string>& lines, std::string_view label) {
  const auto line = std::find_if(lines.begin(), lines.end(), [label](const std::string& l) {
    return l.compare(2, label.size(), label) == 0;  // after the frame and a blank
  });
  return line == lines.end() ? nullptr : &*line;
}

TEST(FiguresBox, ShowsEveryFigureOfTheCatalogueThatHasABoxLabel) {
  const CutFigures cut = testing::everyFigureCut();
  const GainUnit dbi{"dBi", 0.0f};
  const std::optional<CutFigures> other = cut;
  for (const std::optional<CutFigures>* comparison : {static_cast<const std::optional<CutFigures>*>(nullptr), &other}) {
    const std::vector<std::string> lines = figuresBoxLines(cut, comparison, dbi);
    for (const FigureRow& row : cutFigureCatalogue()) {
      if (row.boxLabel.empty()) continue;
      const std::string* line = lineOf(lines, row.boxLabel);
      ASSERT_NE(line, nullptr) << row.key;
      const std::string number = fixedDecimals(*row.value(cut), row.decimals);
      EXPECT_NE(line->find(" " + number), std::string::npos) << row.key << ": " << *line;
      if (comparison) {
        EXPECT_NE(line->find(" " + fixedDecimals(0.0, row.decimals)), std::string::npos) << "no difference: " << *line;
      }
    }
  }
}

TEST(FiguresBox, AFigureShownOnlyWhereDefinedIsLeftOutWithoutValue) {
  CutFigures cut = testing::everyFigureCut();
  cut.takeoffDeg.reset();
  const std::vector<std::string> lines = figuresBoxLines(cut, nullptr, GainUnit{});
  EXPECT_EQ(lineOf(lines, "Take-off"), nullptr);
  ASSERT_NE(lineOf(lines, "Peak, dBd"), nullptr);
  EXPECT_NE(lineOf(lines, "Peak, dBd")->find("18.08"), std::string::npos) << "the peak in the legends' unit";
}

TEST(FiguresBox, TheFeedPointRowsOfANecSource) {
  struct Case {
    Impedance impedance;
    double lineOhm;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {{73.58, 5.83}, 50, {"R, \xEA              73.58", "X, \xEA               5.83", "SWR (50 \xEA)         1.49"}},
      {{-20, 5}, 37.5, {"R, \xEA             -20.00", "X, \xEA               5.00", "SWR (37.5 \xEA)       none"}},
  };
  for (const Case& c : cases) EXPECT_EQ(feedPointRows(c.impedance, c.lineOhm), c.rows) << c.lineOhm;
}

// The feed point's values are shown as numbers whatever their size: with fewer
// decimals, or in thousands, where seven columns need it; never a placeholder.
TEST(FiguresBox, EveryValueShowsAsANumber) {
  const struct {
    double reactanceOhm;
    const char* shown;
  } cases[] = {
      {-9.8254, "-9.83"},     {-999.994, "-999.99"},  {-2891.0, "-2891.0"},
      {12345.678, "12345.7"}, {-123456.0, "-123456"}, {12345678.0, "12346 k"},
      {-2.5e7, "-25.0 M"},    {-1.234e9, "-1234 M"},  {1e30, "1e+30"},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> rows = feedPointRows(Impedance{50, c.reactanceOhm}, 50);
    const std::string& line = rows.at(1);
    EXPECT_EQ(line.substr(line.size() - 8), std::string(8 - std::string(c.shown).size(), ' ') + c.shown)
        << c.reactanceOhm << ": " << line;
  }
  EXPECT_NE(feedPointRows(Impedance{10000, 0}, 50).at(2).find("  200.00"), std::string::npos) << "an SWR of 200";
}

}  // namespace
}  // namespace qz
