// Every format writes every figure of the catalogue, of a cut and of a
// frequency: the text report, JSON and CSV (the box of key M, the band page's
// readout and the export's table have their tests beside them).
#include "analysis/figure_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "analysis/figure_numbers.h"
#include "analysis/figures_csv.h"
#include "analysis/figures_json.h"
#include "analysis/figures_text.h"
#include "analysis/tests/figures_fixture.h"

namespace qz {
namespace {

std::vector<FileFigures> everyFigureFile() {
  FileFigures file;
  file.file = "every.plt";
  file.title = "Every";
  file.ground = "AVERAGE";
  file.frequencyMhz = 14.2;
  file.cuts = {testing::everyFigureCut()};
  return {file};
}

// A sweep of one frequency with every figure of a frequency, none of whose
// texts is a part of another's or of the cut's.
FileFigures everyFigureSweep() {
  FileFigures sweep;
  sweep.kind = EntryKind::Nec;
  sweep.file = "every.nec";
  sweep.title = "Every";
  FrequencyFigures frequency;
  frequency.frequencyMhz = 14.2;
  frequency.impedance = Impedance{61.73, -44.26};
  frequency.swr = 2.0462;
  frequency.cuts = {testing::everyFigureCut()};
  FrequencyFigures above = frequency;  // the reactance crosses 0 at 14.25 MHz
  above.frequencyMhz = 14.3;
  above.impedance = Impedance{63.18, 44.26};
  sweep.frequencies = {frequency, above};
  sweep.swrWithin2 = {{14.05, 14.35}};
  sweep.swrWithin1p5 = {{14.1, 14.15}, {14.2, 14.25}};
  return sweep;
}

const FigureRow& rowNamed(std::string_view key) {
  for (const auto catalogue : {cutFigureCatalogue(), frequencyFigureCatalogue()}) {
    const auto row =
        std::find_if(catalogue.begin(), catalogue.end(), [key](const FigureRow& r) { return r.key == key; });
    if (row != catalogue.end()) return *row;
  }
  throw std::invalid_argument("no figure " + std::string(key));
}

std::vector<std::string> csvCells(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream stream(line);
  for (std::string cell; std::getline(stream, cell, ',');) cells.push_back(cell);
  if (!line.empty() && line.back() == ',') cells.emplace_back();
  return cells;
}

TEST(FigureCatalogue, TheFixtureHasADistinctValueForEveryFigure) {
  std::set<std::string> keys, texts;
  for (const FigureRow& row : cutFigureCatalogue()) {
    EXPECT_TRUE(keys.insert(std::string(row.key)).second) << row.key << " twice";
    const std::optional<double> value = row.value(testing::everyFigureCut());
    ASSERT_TRUE(value) << row.key << " needs a value in everyFigureCut";
    EXPECT_TRUE(texts.insert(fixedDecimals(*value, row.decimals)).second) << row.key << " has another's value";
  }
}

TEST(FigureCatalogue, TheTextReportShowsEveryFigure) {
  const std::string text = formatText(everyFigureFile());
  for (const FigureRow& row : cutFigureCatalogue()) {
    const std::string number = fixedDecimals(*row.value(testing::everyFigureCut()), row.decimals);
    EXPECT_NE(text.find(number), std::string::npos) << row.key << " " << number << " in\n" << text;
    if (!row.label.empty()) {
      EXPECT_NE(text.find("    " + std::string(row.label) + " "), std::string::npos) << row.key;
    }
  }
}

TEST(FigureCatalogue, JsonWritesEveryFigureUnderItsName) {
  const std::string json = formatJson(everyFigureFile());
  for (const FigureRow& row : cutFigureCatalogue()) {
    const std::string name(row.jsonArray.empty() ? row.key : row.jsonArray);
    const std::string number = figureNumberText(*row.value(testing::everyFigureCut()));
    const std::size_t member = json.find("\"" + name + "\": ");
    ASSERT_NE(member, std::string::npos) << name << " in\n" << json;
    const std::size_t end = json.find_first_of(",}", row.jsonArray.empty() ? member : json.find(']', member));
    EXPECT_NE(json.substr(member, end - member).find(number), std::string::npos) << row.key << " " << number;
  }
}

TEST(FigureCatalogue, CsvHasAColumnForEveryFigure) {
  const std::string csv = formatCsv(everyFigureFile());
  const std::size_t lineEnd = csv.find('\n');
  const std::vector<std::string> header = csvCells(csv.substr(0, lineEnd));
  const std::vector<std::string> cells = csvCells(csv.substr(lineEnd + 1, csv.find('\n', lineEnd + 1) - lineEnd - 1));
  ASSERT_EQ(header.size(), cells.size()) << csv;
  for (const FigureRow& row : cutFigureCatalogue()) {
    const auto column = std::find(header.begin(), header.end(), row.key);
    ASSERT_NE(column, header.end()) << row.key;
    EXPECT_EQ(cells[static_cast<std::size_t>(column - header.begin())],
              figureNumberText(*row.value(testing::everyFigureCut())))
        << row.key;
  }
}

TEST(FigureCatalogue, EveryRowOfAFrequencyHasItsValueAndAKeyOfItsOwn) {
  const FileFigures sweep = everyFigureSweep();
  const FrequencyFigures& frequency = sweep.frequencies.front();
  std::set<std::string> keys, texts;
  for (const FigureRow& row : cutFigureCatalogue()) keys.insert(std::string(row.key));
  for (const FigureRow& row : frequencyFigureCatalogue()) {
    EXPECT_TRUE(keys.insert(std::string(row.key)).second) << row.key << " twice";
    const std::optional<double> value = reportedValue(row, frequency);
    ASSERT_TRUE(value) << row.key << " needs a value in everyFigureSweep";
    EXPECT_TRUE(texts.insert(fixedDecimals(*value, row.decimals)).second) << row.key << " has another's value";
  }
}

TEST(FigureCatalogue, EveryFormatWritesEveryFigureOfAFrequency) {
  const std::vector<FileFigures> files = {everyFigureSweep()};
  const FrequencyFigures& frequency = files.front().frequencies.front();
  const std::string text = formatText(files), json = formatJson(files), csv = formatCsv(files);
  const std::size_t lineEnd = csv.find('\n');
  const std::vector<std::string> header = csvCells(csv.substr(0, lineEnd));
  const std::vector<std::string> cells = csvCells(csv.substr(lineEnd + 1, csv.find('\n', lineEnd + 1) - lineEnd - 1));
  ASSERT_EQ(header.size(), cells.size()) << csv;
  for (const FigureRow& row : frequencyFigureCatalogue()) {
    SCOPED_TRACE(row.key);
    const double value = *reportedValue(row, frequency);
    if (!row.sweepHeading.empty()) {
      EXPECT_NE(text.find(" " + std::string(row.sweepHeading)), std::string::npos) << text;
      EXPECT_NE(text.find(" " + fixedDecimals(value, row.decimals)), std::string::npos) << text;
    }
    const std::string member =
        row.jsonObject.empty() ? "\"" + std::string(row.key) + "\": " : "\"" + std::string(row.jsonObject) + "\": {";
    const std::size_t at = json.find(member);
    ASSERT_NE(at, std::string::npos) << json;
    const std::string written =
        (row.jsonObject.empty() ? "" : "\"" + std::string(row.jsonMember) + "\": ") + figureNumberText(value);
    EXPECT_NE(json.substr(at, json.find_first_of(row.jsonObject.empty() ? ",}" : "}", at) - at).find(written),
              std::string::npos)
        << json;
    const auto column = std::find(header.begin(), header.end(), row.key);
    ASSERT_NE(column, header.end()) << csv;
    EXPECT_EQ(cells[static_cast<std::size_t>(column - header.begin())], figureNumberText(value));
  }
}

TEST(FigureCatalogue, TheTextAndJsonWriteEveryFigureOfASweep) {
  const FileFigures sweep = everyFigureSweep();
  const std::string text = formatText({sweep}), json = formatJson({sweep});
  for (const SweepFigureRow& row : sweepFigureCatalogue()) {
    SCOPED_TRACE(row.key);
    std::string spoken, written;
    if (row.ranges) {
      for (const FrequencyRange& range : row.ranges(sweep)) {
        spoken += (spoken.empty() ? "" : ", ") + figureNumberText(range.lowMhz) + " to " +
                  figureNumberText(range.highMhz) + " MHz";
        written += (written.empty() ? "" : ", ") + std::string("[") + figureNumberText(range.lowMhz) + ", " +
                   figureNumberText(range.highMhz) + "]";
      }
    } else {
      for (const double mhz : row.frequencies(sweep)) {
        spoken += (spoken.empty() ? "" : ", ") + figureNumberText(mhz) + " MHz";
        written += (written.empty() ? "" : ", ") + figureNumberText(mhz);
      }
    }
    ASSERT_FALSE(spoken.empty()) << "needs a value in everyFigureSweep";
    EXPECT_NE(text.find("  " + std::string(row.label) + " "), std::string::npos) << text;
    EXPECT_NE(text.find(spoken), std::string::npos) << text;
    EXPECT_NE(json.find("\"" + std::string(row.key) + "\": [" + written + "]"), std::string::npos) << json;
  }
}

TEST(FigureCatalogue, TheReportsRoundTheSwrAsAMeterIsRead) {
  FrequencyFigures frequency;
  frequency.swr = 1.4951;
  EXPECT_EQ(rowNamed("swr").frequencyValue(frequency), 1.4951) << "the value a chart plots";
  EXPECT_EQ(reportedValue(rowNamed("swr"), frequency), 1.5);
  frequency.swr.reset();
  EXPECT_FALSE(reportedValue(rowNamed("swr"), frequency));
  EXPECT_FALSE(reportedValue(rowNamed("impedance_r_ohm"), frequency)) << "no impedance";
}

TEST(FigureCatalogue, GainsInTheUnitOfTheLegendsAndTheRestAsTheyAre) {
  const CutFigures cut = testing::everyFigureCut();
  const GainUnit dbd, dbi{"dBi", 0.0f};
  const std::pair<std::string_view, double> inDbd[] = {{"peak_dbi", 18.08},
                                                       {"reference_dbi", 8.02},
                                                       {"peak_dbd", 18.08},
                                                       {"front_to_back_db", 80.83},
                                                       {"peak_direction_deg", 140.4}};
  for (const auto& [key, expected] : inDbd) {
    EXPECT_EQ(valueInUnit(rowNamed(key), cut, dbd), expected) << key;
    EXPECT_EQ(valueInUnit(rowNamed(key), cut, dbi), rowNamed(key).value(cut)) << key;
  }
}

TEST(FigureCatalogue, APeakInDbdIsTheCutsOwnDbdValue) {
  CutFigures cut = testing::everyFigureCut();
  cut.peakDbi = 2.06;
  cut.peakDbd = -0.09;  // 2.06 - 2.15 in a double is -0.08999999999999986
  EXPECT_EQ(valueInUnit(rowNamed("peak_dbi"), cut, GainUnit{}), -0.09);
}

TEST(FigureCatalogue, DifferencesOfDirectionsGoTheShortWayRound) {
  CutFigures shown = testing::everyFigureCut(), other = shown;
  shown.peakDirectionDeg = 350.0;
  other.peakDirectionDeg = 10.0;
  shown.frontToBackDb = 350.0;
  other.frontToBackDb = 10.0;
  EXPECT_EQ(figureDifference(rowNamed("peak_direction_deg"), shown, other), -20.0);
  EXPECT_EQ(figureDifference(rowNamed("front_to_back_db"), shown, other), 340.0);
  other.beam.reset();
  EXPECT_FALSE(figureDifference(rowNamed("beamwidth_deg"), shown, other));
}

}  // namespace
}  // namespace qz
