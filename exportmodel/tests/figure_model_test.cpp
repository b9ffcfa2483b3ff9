// The content of a figure before it is drawn: normalisation of any number of
// plots to the strongest reference, the page's span, the texts of the heading
// and legend, the peak gains and the table of figures.
#include <gtest/gtest.h>

#include <set>

#include "analysis/figure_catalogue.h"
#include "analysis/figure_numbers.h"
#include "analysis/tests/figures_fixture.h"
#include "exportmodel/figure_layout.h"
#include "exportmodel/figure_model.h"
#include "exportmodel/figure_table_cells.h"
#include "exportmodel/figure_texts.h"
#include "exportmodel/number_texts.h"
#include "exportmodel/tests/model_fixture.h"

namespace qz {
namespace {

// Gives every plot a file name made from its title, as buildFigureModel takes both.
std::vector<NamedPlot> named(const std::vector<AntennaPlot>& plots) {
  std::vector<NamedPlot> out;
  for (const AntennaPlot& plot : plots) out.push_back({plot.title + ".plt", plot});
  return out;
}

// Leaves the view's other settings at their defaults, gains in dBd, and asks for the table of
// figures.
FigureModel modelOf(const std::vector<AntennaPlot>& plots, bool elevation = false, bool polar = true) {
  ViewState view;
  view.cut = elevation ? PatternCut::Elevation : PatternCut::Azimuth;
  view.plotKind = polar ? PlotKind::Polar : PlotKind::Rectangular;
  return buildFigureModel(named(plots), view, GainUnit{}, true);
}

// Takes its plot by value, so the caller's copy keeps its elevation cut.
AntennaPlot withoutElevation(AntennaPlot plot) {
  plot.cut(PatternCut::Elevation).reset();
  return plot;
}

// The fixture's gains are hundredths of a dBi: 750, 400 and 900 are 7.5, 4 and 9 dBi. Against the
// strongest, 9, the traces start at -1.5, -5 and 0 dB.
TEST(FigureModel, EveryTraceIsDrawnAgainstTheStrongestReference) {
  const FigureModel model =
      modelOf({testing::lobePlot("A", 750), testing::lobePlot("B", 400), testing::lobePlot("C", 900)});
  ASSERT_EQ(model.traces.size(), 3u);
  EXPECT_FLOAT_EQ(model.traces[0].plot.trace[0], -1.5f);
  EXPECT_FLOAT_EQ(model.traces[1].plot.trace[0], -5.0f);
  EXPECT_FLOAT_EQ(model.traces[2].plot.trace[0], 0.0f);
  EXPECT_EQ(model.reference, 2u);
  EXPECT_EQ(model.referenceLegend(), "0 dB = 6.85 dBd") << "9.00 dBi less 2.15";
  // All traces carry the same legend, since they share one 0 dB.
  for (const FigureTrace& trace : model.traces) EXPECT_EQ(trace.plot.legend, model.referenceLegend()) << trace.title;
  ASSERT_TRUE(model.traces[1].figures);
  EXPECT_DOUBLE_EQ(model.traces[1].figures->peakDbi, 4.0) << "the peak stays the antenna's own";
  // 4.00 dBi less 2.15; normalising moves the trace and not the stated peak.
  EXPECT_EQ(peakText(model, model.traces[1]), "Peak 1.85 dBd at 0.0\u00b0");
  EXPECT_EQ(headingTitle(model), "Azimuth patterns of 3 antennas");
  EXPECT_EQ(headingFacts(model),
            "Normalised to the strongest reference gain, 0\u00b0 elevation  \u00b7  14.2 MHz  \u00b7  FREE SPACE");
}

// The plot without the cut has the highest gain, 12 dBi, so it would win the reference if it were
// not left out. Among the others 5 dBi leads, which puts the 3 dBi plot at -2 dB.
TEST(FigureModel, ElevationCutsAreComparedAmongThePlotsThatHaveOne) {
  const FigureModel model = modelOf({withoutElevation(testing::lobePlot("Flat", 1200)), testing::lobePlot("A", 500),
                                     testing::lobePlot("B", 300, true)},
                                    true);
  EXPECT_FALSE(model.traces[0].plot.hasPlot);
  EXPECT_FALSE(model.traces[0].figures);
  EXPECT_EQ(peakText(model, model.traces[0]), "No elevation data");
  EXPECT_EQ(model.reference, 1u) << "the strongest of those with an elevation cut";
  EXPECT_FLOAT_EQ(model.traces[2].plot.trace[0], -2.0f);
  EXPECT_EQ(model.angleSpan, 360) << "a free-space elevation cut is a full circle";
  // The page follows the plot with the widest span, here also the reference, though the two are
  // chosen separately.
  EXPECT_EQ(model.page, 1u);
  EXPECT_EQ(model.traces[2].plot.angleSpan, 180) << "over ground only the upper half";
  const auto cells = figureTableCells(model);
  EXPECT_EQ(cells.front().back(), "Take-off") << "an elevation cut over ground has a take-off angle";
  // Row 0 holds the headers, so the first trace is row 1; its note stands in the peak gain's
  // column.
  EXPECT_EQ(cells[1][3], "No elevation data");
}

// With no plot to choose from, page and reference must both be empty instead of pointing at trace
// 0.
TEST(FigureModel, APageWithoutAnyPlotOfTheCut) {
  const FigureModel model = modelOf({withoutElevation(testing::lobePlot("Flat", 1200))}, true);
  EXPECT_EQ(model.pagePlot(), nullptr);
  EXPECT_FALSE(model.reference);
  EXPECT_EQ(model.referenceLegend(), "");
}

// The same half pattern is laid out alone and beside a full one, because the span belongs to the
// page and not to the trace alone.
TEST(FigureModel, AHalfPatternRunsAcrossAFullRectangularPage) {
  const AntennaPlot half =
      testing::loadedPlot(testing::plotFileText("Half", "FREE SPACE", 500, 181, 0, 0, testing::lobeField(360)));
  ASSERT_EQ(half.angleSpan, 180);
  EXPECT_EQ(modelOf({half}, false, false).angleSpan, 180) << "alone it keeps its span, as on the screen";
  const FigureModel model = modelOf({half, testing::lobePlot("Full", 500)}, false, false);
  EXPECT_EQ(model.angleSpan, 360);
  // Both have the same gain, so only the span can decide the page.
  EXPECT_EQ(model.page, 1u) << "the window is the full plot's";
  EXPECT_EQ(model.traces[0].plot.angleSpan, 360) << "the loader mirrored the half pattern";
}

TEST(FigureModel, SingleTraceHeadingAndTable) {
  const FigureModel model = modelOf({testing::lobePlot("Lobe antenna", 750)});
  EXPECT_EQ(headingTitle(model), "Lobe antenna");
  EXPECT_EQ(headingFacts(model), "Azimuth pattern, 0\u00b0 elevation  \u00b7  14.2 MHz  \u00b7  FREE SPACE");
  const auto cells = figureTableCells(model);
  ASSERT_EQ(cells.size(), 2u);
  // The column count depends on the ground: the take-off column is added only when a trace has
  // such an angle.
  EXPECT_EQ(cells[0].size(), 9u) << "no take-off column in free space";
  EXPECT_EQ(cells[1][0], "Lobe antenna");
  EXPECT_EQ(cells[1][1], "0\u00b0 elevation");
  EXPECT_EQ(cells[1][2], "14.2");
  // 7.50 dBi less 2.15.
  EXPECT_EQ(cells[1][3], "5.35 dBd");
  EXPECT_EQ(cells[1][4], "0.0\u00b0");
}

// Two cuts of one antenna, and the same file twice: the rows of the legend and
// the table still tell every trace apart.
TEST(FigureModel, RowsOfAlikeTracesStillDiffer) {
  const AntennaPlot yagi = testing::lobePlot("Yagi", 750);
  AntennaPlot high = yagi;
  // In a caption the byte 0xF8 is the degree sign, and must come out as U+00B0.
  high.cut(PatternCut::Azimuth)->caption = "20\xF8 elevation";
  AntennaPlot low = yagi;
  low.cut(PatternCut::Azimuth)->caption = "5\xF8 elevation";
  const FigureModel model = buildFigureModel(
      {{"low.plt", low}, {"high.plt", high}, {"again.plt", high}, {"y.plt", yagi}}, ViewState{}, GainUnit{}, true);
  const char* facts[] = {"5\u00b0 elevation", "20\u00b0 elevation", "20\u00b0 elevation", "0\u00b0 elevation"};
  // Only the two traces alike in title and facts are numbered; the other two are told apart by
  // their cut and keep the plain title.
  const char* labels[] = {"Yagi", "Yagi #1", "Yagi #2", "Yagi"};
  const auto cells = figureTableCells(model);
  ASSERT_EQ(cells.front()[1], "Cut");
  ASSERT_EQ(cells.front()[2], "MHz");
  // A set drops duplicates, so its size equals the number of traces only if every row differs.
  std::set<std::string> rows, tableRows;
  for (std::size_t i = 0; i < model.traces.size(); ++i) {
    EXPECT_EQ(traceFacts(model.traces[i]), std::string(facts[i]) + "  \u00b7  14.2 MHz  \u00b7  FREE SPACE") << i;
    EXPECT_EQ(model.traces[i].label(), labels[i]) << i;
    EXPECT_EQ(cells[i + 1][1], facts[i]) << i;
    EXPECT_EQ(cells[i + 1][2], "14.2") << i;
    rows.insert(model.traces[i].label() + traceFacts(model.traces[i]));
    tableRows.insert(cells[i + 1][0] + cells[i + 1][1] + cells[i + 1][2]);
  }
  EXPECT_EQ(rows.size(), model.traces.size());
  EXPECT_EQ(tableRows.size(), model.traces.size());
}

// Driven by the catalogue itself, so a figure added there with a column label but no table column
// fails here.
TEST(FigureModel, TheTableHasAColumnForEveryFigureOfTheCatalogueThatNamesOne) {
  FigureModel model;
  // An offset of 0 lets the catalogue's values be compared with the cells as they are.
  model.unit = GainUnit{"dBi", 0.0f};
  FigureTrace trace;
  trace.title = "Every";
  trace.figures = testing::everyFigureCut();
  model.traces = {trace};
  const auto cells = figureTableCells(model);
  ASSERT_EQ(cells.size(), 2u);
  for (const FigureRow& row : cutFigureCatalogue()) {
    if (row.columnLabel.empty()) continue;
    const auto column = std::find(cells[0].begin(), cells[0].end(), row.columnLabel);
    // Must stop the test, as the column's position indexes the row below.
    ASSERT_NE(column, cells[0].end()) << row.key;
    const std::string number = withMinusSigns(fixedDecimals(*row.value(*trace.figures), row.decimals));
    // Position 0 means the cell starts with the number; a unit may follow it.
    EXPECT_EQ(cells[1][static_cast<std::size_t>(column - cells[0].begin())].find(number), 0u) << row.key;
  }
}

// A title of spaces alone counts as missing, and the ground text loses its spaces at both ends.
TEST(FigureModel, APlotWithoutTitleGoesByItsFileName) {
  AntennaPlot untitled = testing::lobePlot("  ", 750);
  untitled.groundText = " REAL GROUND  ";
  const FigureModel model = buildFigureModel({{"untitled.plt", untitled}}, ViewState{}, GainUnit{}, false);
  EXPECT_EQ(model.traces[0].title, "untitled.plt");
  EXPECT_EQ(model.traces[0].ground, "REAL GROUND");
}

// cairo draws only UTF-8; a name that is not stands with U+FFFD for its stray
// bytes rather than failing the figure.
TEST(FigureModel, AFileNameThatIsNotUtf8IsShownWellFormed) {
  const AntennaPlot untitled = testing::lobePlot("", 750);
  const FigureModel model = buildFigureModel({{"\xff\xc3.plt", untitled}}, ViewState{}, GainUnit{}, true);
  // Neither 0xFF nor a 0xC3 followed by a dot forms a character, so each becomes one U+FFFD; the
  // valid ".plt" is kept.
  EXPECT_EQ(model.traces[0].title, "\xEF\xBF\xBD\xEF\xBF\xBD.plt");
}

TEST(FigureLayout, DefaultSizesAndTheirParts) {
  FigureModel polar = modelOf({testing::lobePlot("A", 750)});
  // The helper turns the table on, and its room would add to the default height.
  polar.figuresTable = false;
  EXPECT_EQ(defaultFigureSize(polar).width, 800);
  EXPECT_EQ(defaultFigureSize(polar).height, 800);
  FigureModel rectangular = modelOf({testing::lobePlot("A", 750)}, false, false);
  rectangular.figuresTable = false;
  EXPECT_EQ(defaultFigureSize(rectangular).width, 1000);
  EXPECT_EQ(defaultFigureSize(rectangular).height, 600);
  rectangular.figuresTable = true;
  EXPECT_GT(defaultFigureSize(rectangular).height, 600) << "room for the table";
  const FigureLayout layout = layoutFigure(polar, {800, 800});
  EXPECT_DOUBLE_EQ(layout.unit, 1.0);
  // Heading, plot and legend must follow one another down the page without overlapping.
  EXPECT_LE(layout.heading.bottom(), layout.plot.y);
  EXPECT_LE(layout.plot.bottom(), layout.legend.y);
  EXPECT_LE(layout.legend.bottom(), 800);
  const PolarFrame frame = polarFrameIn(layout.plot, 360, layout.textUnit);
  // The circle's diameter has to fit the plot's height, and its centre lies half-way across the
  // 800 wide page.
  EXPECT_LE(frame.radius * 2, layout.plot.height);
  EXPECT_DOUBLE_EQ(frame.centreX, 400);
}

TEST(FigureTexts, NumbersWithMinusSignsAndNoNegativeZero) {
  // 2.125 is exact in binary, a true tie, and goes to the even digit: 2.12 and not 2.13.
  EXPECT_EQ(fixedNumber(-2.125, 2), "\u22122.12");
  // Rounds to zero, which must then drop its sign.
  EXPECT_EQ(fixedNumber(-0.001, 2), "0.00");
  EXPECT_EQ(fixedNumber(12.34, 1), "12.3");
  // A cut angle of a file's may be any double: every digit, never a buffer's bytes.
  const std::string huge = fixedNumber(1e300, 1);
  // 1e300 has 301 digits before the point, and ".0" makes 303.
  EXPECT_EQ(huge.size(), 303u) << huge;
  EXPECT_EQ(huge.find_first_not_of("0123456789"), 301u) << huge;
  EXPECT_EQ(huge.substr(301), ".0");
  // The largest double has 309 digits before the point, ".00" adds 3, and the minus sign takes
  // several bytes in UTF-8.
  EXPECT_EQ(fixedNumber(-1.7976931348623157e308, 2).size(), std::string("\u2212").size() + 309 + 3);
  // The hyphen of "-x" has no digit after it and stays a hyphen.
  EXPECT_EQ(withMinusSigns("0 dB = -1.20 dBd, -x"), "0 dB = \u22121.20 dBd, -x");
  EXPECT_EQ(readableNumbers("0 dB = .00 dBd"), "0 dB = 0.00 dBd");
  EXPECT_EQ(readableNumbers("0 dB = -.50 dBd"), "0 dB = \u22120.50 dBd");
  EXPECT_EQ(readableNumbers("0 dB = 10.96 dBd"), "0 dB = 10.96 dBd");
}

}  // namespace
}  // namespace qz
