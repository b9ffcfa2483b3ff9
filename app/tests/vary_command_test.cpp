// A variable of a symbolic deck swept: a dipole whose half-length is an SY
// variable, run once per value (several at once) for the report's entries and
// the chart against the variable; each run's figures are those of the deck
// with that value written in, and a run that fails is named by its value.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/export_command.h"
#include "app/report_command.h"
#include "app/tests/report_fixture.h"

namespace qz {
namespace {

namespace fs = std::filesystem;

// The deck of the tests, its half-length and radius as given.
std::string dipoleDeck(const std::string& symbols, const std::string& halfLength, const std::string& radius) {
  return "CM Dipole of half-length H\nCE\n" + symbols + "GW 1 11 0 0 -" + halfLength + " 0 0 " + halfLength + " " +
         radius + "\nGE 0\nEX 0 1 6 0 1 0\nFR 0 2 0 0 14.0 0.2\nEN\n";
}

class VaryCommand : public testing::ReportFixture {
 protected:
  void SetUp() override {
    write("dipole.nec", dipoleDeck("SY H=5.2, R=0.001 ' the half-length\n", "H", "R"));
    write("plain.nec", dipoleDeck("", "5", "0.001"));
  }
  void write(const std::string& name, const std::string& text) const {
    std::ofstream(dir / name, std::ios::binary) << text;
  }
  // The impedance of a deck's entry in a JSON report at 14 MHz.
  std::string impedanceOf(const std::string& json, std::size_t entry) const {
    std::size_t at = 0;
    for (std::size_t i = 0; i <= entry; ++i) at = json.find("\"impedance_ohm\": ", at + 1);
    return at == std::string::npos ? "" : json.substr(at, json.find('}', at) - at);
  }
};

TEST_F(VaryCommand, AReportHasAnEntryForEachValueWithTheFiguresOfThatDeck) {
  ASSERT_EQ(report({"--format", "json", "--frequency", "14", "--vary", "h=4.8:5.2:3", path("dipole.nec")}), 0)
      << errors.str();
  const std::string json = out.str();
  for (const char* value : {"4.8", "5.0", "5.2"}) {
    EXPECT_EQ(count(json, std::string("\"vary\": {\"name\": \"H\", \"value\": ") + value + "}"), 1u)
        << value << " named as the deck writes the name\n"
        << json;
  }
  EXPECT_EQ(count(json, "\"frequency_mhz\": 14.0,"), 3u) << "the frequency asked for alone";
  EXPECT_EQ(count(json, "\"frequency_mhz\": 14.2,"), 0u);
  ASSERT_EQ(report({"--format", "json", "--frequency", "14", path("plain.nec")}), 0) << errors.str();
  EXPECT_EQ(impedanceOf(json, 1), impedanceOf(out.str(), 0)) << "H = 5 is the deck with 5 written in";
  EXPECT_NE(impedanceOf(json, 0), impedanceOf(json, 1));
  EXPECT_EQ(errors.str(), "");
}

TEST_F(VaryCommand, EveryFrequencyOfEachRunAndTheValueInTextAndCsv) {
  ASSERT_EQ(report({"--vary", "H=4.8:5.2:2", path("dipole.nec")}), 0) << errors.str();
  const std::string text = out.str();
  EXPECT_EQ(count(text, "  Vary            H = 4.8\n"), 1u) << text;
  EXPECT_EQ(count(text, "  Vary            H = 5.2\n"), 1u) << text;
  EXPECT_EQ(count(text, "       14.200 "), 4u) << "both frequencies of both runs, in both cuts\n" << text;
  ASSERT_EQ(report({"--format", "csv", "--vary", "H=4.8:5.2:2", path("dipole.nec")}), 0) << errors.str();
  const std::string csv = out.str();
  EXPECT_EQ(csv.substr(0, csv.find('\n')).substr(csv.find('\n') - 21), ",vary_name,vary_value") << csv;
  EXPECT_EQ(count(csv, ",H,4.8\n"), 4u) << "two cuts at two frequencies\n" << csv;
  EXPECT_EQ(count(csv, ",H,5.2\n"), 4u) << csv;
}

TEST_F(VaryCommand, OneRunAtATimeGivesWhatSeveralGive) {
  ProgramOptions options =
      parseProgramOptions({"--report", "--format", "json", "--vary", "H=4.6:5.4:5", path("dipole.nec")});
  options.jobs = 1;
  std::ostringstream one, several;
  ASSERT_EQ(runReport(options, "", one, errors), 0) << errors.str();
  options.jobs = 4;
  ASSERT_EQ(runReport(options, "", several, errors), 0) << errors.str();
  EXPECT_EQ(one.str(), several.str());
}

TEST_F(VaryCommand, ARunThatFailsIsNamedByItsValueAndTheOthersStand) {
  write("segments.nec",
        "CM Segments\nCE\nSY N=5\nGW 1 N 0 0 -5 0 0 5 0.001\nGE 0\nEX 0 1 1 0 1 0\n"
        "FR 0 1 0 0 14.0 0\nEN\n");
  EXPECT_EQ(report({"--format", "json", "--vary", "N=0:10:3", path("segments.nec")}), 1);
  const std::string failure =
      "qzview: " + path("segments.nec") + ": N = 0: line 4: GW asks for 0 segments; a wire has at least 1\n";
  EXPECT_EQ(count(errors.str(), failure), 1u) << errors.str();
  const std::string json = out.str();
  EXPECT_EQ(count(json, "\"vary\": {\"name\": \"N\", \"value\": 0.0}, \"error\": \"line 4: GW asks for 0"), 1u) << json;
  EXPECT_EQ(count(json, "\"impedance_ohm\""), 2u) << "the runs of 5 and 10 segments";
}

TEST_F(VaryCommand, WhatTheDeckLacksIsSaidBeforeAnyRun) {
  const std::pair<std::string, std::string> cases[] = {
      {"dipole.nec", "--vary L: " + path("dipole.nec") + " has no variable L; its variables are H, R"},
      {"plain.nec", "--vary L: " + path("plain.nec") + " has no variables to vary (a deck sets them by SY cards)"},
  };
  for (const auto& [deck, reason] : cases) {
    try {
      report({"--vary", "L=1:2:3", path(deck)});
      ADD_FAILURE() << deck;
    } catch (const UsageError& error) {
      EXPECT_EQ(std::string(error.what()), reason);
    }
  }
  EXPECT_EQ(report({"--frequency", "7", "--vary", "H=1:2:3", path("dipole.nec")}), 1);
  EXPECT_EQ(errors.str(), "qzview: " + path("dipole.nec") +
                              ": there is no pattern at 7 MHz; there are patterns at 14.000, 14.200 MHz\n")
      << "said once, before any run";
  EXPECT_EQ(report({"--vary", "H=1:2:3", path("none.nec")}), 1);
  EXPECT_NE(errors.str().find("cannot read the deck"), std::string::npos) << errors.str();
}

TEST_F(VaryCommand, TheChartRunsAgainstTheVariableAtOneFrequency) {
#ifndef QZVIEW_EXPORT_BUILT
  GTEST_SKIP() << "built without --export";
#endif
  const std::string chart = path("chart.svg");
  std::ostringstream told;
  ASSERT_EQ(runExport(parseProgramOptions({"--export", chart, "--chart", "gain,swr,smith", "--frequency", "14.2",
                                           "--vary", "H=4.6:5.4:5", path("dipole.nec")}),
                      "", told),
            0)
      << told.str();
  std::ifstream in(chart, std::ios::binary);
  const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_GT(svg.size(), 1000u);
  EXPECT_EQ(told.str(), "");
  // A run that fails stops the chart: nothing written, the value named.
  write("segments.nec",
        "CM Segments\nCE\nSY N=5\nGW 1 N 0 0 -5 0 0 5 0.001\nGE 0\nEX 0 1 1 0 1 0\n"
        "FR 0 1 0 0 14.0 0\nEN\n");
  const std::string failed = path("failed.svg");
  EXPECT_EQ(
      runExport(parseProgramOptions({"--export", failed, "--chart", "swr", "--vary", "N=10:0:3", path("segments.nec")}),
                "", told),
      1);
  EXPECT_FALSE(fs::exists(failed));
  EXPECT_NE(told.str().find(": N = 0: line 4: GW asks for 0 segments"), std::string::npos) << told.str();
}

}  // namespace
}  // namespace qz
