// NEC sources on the screen: a nec2c output (made here, of the shape nec2c
// prints) opens with the picture nec2plt's plot file of it gives, the keys step
// through its frequencies, cut angles and polarisations, and what cannot be
// shown says why on the line where "File not found" stands. With nec2c
// installed, a deck run gives the pictures of its saved output.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/tests/nec_output_maker.h"
#include "app/tests/program_fixture.h"
#include "necdata/nec_deck.h"
#include "necdata/tests/nec_output_fixture.h"
#include "tools/nec2plt/conversion.h"

namespace qz {
namespace {

using testing::syntheticOutput;
using testing::twoFrequencies;

class NecSourceScreen : public ::testing::Test {
 protected:
  void SetUp() override { run.writeFile("beam.out", syntheticOutput(twoFrequencies)); }
  std::string caption(std::size_t snap) const { return trimmed(run.snapRow(snap, 24)); }
  std::string legendRow(std::size_t snap) const { return trimmed(run.snapRow(snap, 25)); }
  bool hint(std::size_t snap) const { return run.snapRow(snap, 13).substr(0, 8) == " Help F1"; }
  static std::string trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }
  ProgramRun run;
};

TEST_F(NecSourceScreen, TheFirstPictureIsThatOfNec2pltsPlotFile) {
  nec::ConversionOptions options;
  options.fromOutput = (run.directory / "beam.out").string();
  options.request.stepDeg = 2;
  run.writeFile("beam.plt", nec::convertToPlotText(options));
  ASSERT_EQ(run.run("{Snap}{Enter}{Snap}P{Snap}", "beam.out"), 0);
  const std::vector<RenderedFrame> fromOutput = run.presentation.snapFrames;
  ProgramRun plotFile;
  plotFile.writeFile("beam.plt", nec::convertToPlotText(options));
  ASSERT_EQ(plotFile.run("{Snap}{Enter}{Snap}P{Snap}", "beam"), 0);
  ASSERT_EQ(fromOutput.size(), 3u);
  for (std::size_t i = 0; i < fromOutput.size(); ++i) {
    EXPECT_EQ(fromOutput[i].pixels, plotFile.presentation.snapFrames.at(i).pixels) << "picture " << i;
    EXPECT_EQ(run.presentation.snapTexts[i], plotFile.presentation.snapTexts.at(i)) << "picture " << i;
  }
}

TEST_F(NecSourceScreen, KeysWalkTheRun) {
  const struct {
    const char* keys;
    std::string caption;  // of the view shown
    std::string frequency;
    bool hint;
  } cases[] = {
      {"{Snap}", "20° elevation", "14 MHz", false},
      {"{PgDn}{Snap}", "20° elevation", "14.35 MHz", false},
      {"{PgDn}{PgDn}{Snap}", "20° elevation", "14.35 MHz", true},  // the last frequency
      {"{PgUp}{Snap}", "20° elevation", "14 MHz", true},           // the first
      {"{Down}{Snap}", "18° elevation", "14 MHz", false},
      {"{Up}{Up}{Snap}", "24° elevation", "14 MHz", false},
      {"{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Snap}", "", "14 MHz", false},
      {"{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Snap}", "", "14 MHz", true},  // the ground
      {"{Down}{Down}{Home}{Snap}", "20° elevation", "14 MHz", false},
      {"{Enter}{Snap}", "", "14 MHz", false},  // the azimuth of the beam, 0
      {"{Enter}{Down}{Snap}", "358° azimuth", "14 MHz", false},
      {"{Enter}{Up}{Up}{Snap}", "4° azimuth", "14 MHz", false},
      {"{PgDn}{Enter}{Home}{Snap}", "40° azimuth", "14.35 MHz", false},
      {"V{Snap}", "20° elevation, vertical", "14 MHz", false},
      {"VV{Snap}", "90° elevation, horizontal", "14 MHz", false},      // the horizontal field is strongest overhead
      {"{Up}VV{Snap}", "22° elevation, horizontal", "14 MHz", false},  // a cut moved stays
      {"VVVV{Snap}", "LHCP", "14 MHz", false},
      {"VVVVV{Snap}", "20° elevation", "14 MHz", false},
      {"{Enter}V{Snap}", "vertical", "14 MHz", false},  // an empty caption becomes the word
  };
  for (const auto& c : cases) {
    ProgramRun one;
    one.writeFile("beam.out", syntheticOutput(twoFrequencies));
    ASSERT_EQ(one.run(c.keys, "BEAM.OUT"), 0) << c.keys << "\n"
                                              << one.finalRow(1) << one.finalRow(2) << one.finalRow(3);
    const std::size_t last = one.presentation.snapTexts.size() - 1;
    std::string caption = trimmed(one.snapRow(last, 24));
    if (c.caption == "LHCP") caption = caption.substr(caption.rfind(' ') + 1);
    EXPECT_EQ(caption, c.caption) << c.keys;
    const std::string legend = trimmed(one.snapRow(last, 25));
    EXPECT_EQ(legend.substr(legend.size() - c.frequency.size()), c.frequency) << c.keys;
    EXPECT_EQ(one.snapRow(last, 13).substr(0, 8) == " Help F1", c.hint) << c.keys;
  }
}

TEST_F(NecSourceScreen, AStepOfFrequencyKeepsTheCutAnglesAndFollowsTheBeamElsewhere) {
  ASSERT_EQ(run.run("{Enter}{Snap}{PgDn}{Snap}{Home}{Snap}", "beam.out"), 0);
  EXPECT_EQ(caption(0), "");
  EXPECT_EQ(caption(1), "") << "the azimuth stays at 0 on the next frequency";
  EXPECT_EQ(caption(2), "40° azimuth") << "Home: the azimuth of that frequency's beam";
}

TEST_F(NecSourceScreen, TheKeysOfANecSourceAreRefusedOnAPlotFile) {
  run.writeFile("round.plt", plotFileText("Round", "FREE SPACE", 750, 360, 600, 360, [](int) { return 0; }));
  for (const char* keys : {"{PgDn}{Snap}", "{PgUp}{Snap}", "{Up}{Snap}", "{Down}{Snap}", "{Home}{Snap}", "V{Snap}"}) {
    ProgramRun one;
    one.writeFile("round.plt", plotFileText("Round", "FREE SPACE", 750, 360, 600, 360, [](int) { return 0; }));
    ASSERT_EQ(one.run(keys, "round"), 0) << keys;
    EXPECT_EQ(one.snapRow(0, 13).substr(0, 8), " Help F1") << keys;
  }
}

TEST_F(NecSourceScreen, WithoutFieldsTheCircularPolarizationsArePassedOver) {
  run.writeFile("plain.out", syntheticOutput(twoFrequencies, 2, false));
  ASSERT_EQ(run.run("VV{Snap}V{Snap}", "plain.out"), 0);
  EXPECT_EQ(caption(0), "90° elevation, horizontal");
  EXPECT_EQ(caption(1), "20° elevation");
}

// The cursor's readout names the polarisation whose gains the page shows, and
// at the peak reads the page's 0 dB, the gain the legend gives.
TEST_F(NecSourceScreen, TheCursorReadoutNamesThePolarisationShown) {
  ASSERT_EQ(run.run("{Right}{Snap}V{Snap}", "beam.out"), 0);
  const std::string bar = "\u2502";
  EXPECT_EQ(run.snapRow(0, 16), bar + "Total    " + bar);
  EXPECT_EQ(run.snapRow(1, 16), bar + "Vertical " + bar);
  for (std::size_t snap : {0u, 1u}) {
    EXPECT_EQ(run.snapRow(snap, 17), bar + "  0.00 dB" + bar) << snap;
    const std::string legend = legendRow(snap);  // "0 dB = G dBd", then the frequency
    const std::string gain = legend.substr(7, legend.find(" dBd") - 7);
    const std::string absolute = run.snapRow(snap, 18);
    EXPECT_NE(absolute.find(gain + " dBd"), std::string::npos) << absolute << " against " << legend;
  }
  EXPECT_NE(run.presentation.readouts.back().find(" Vertical  0.00 dB"), std::string::npos)
      << run.presentation.readouts.back();
}

TEST_F(NecSourceScreen, TheFiguresBoxNamesTheViewOfTheRun) {
  ASSERT_EQ(run.run("{PgDn}V{Down}M{Snap}", "beam.out"), 0);
  // 18 degrees: the vertical beam's 20 less a step.
  std::string box;
  for (int row = 1; row <= 25; ++row) box += run.snapRow(0, row) + "\n";
  for (const char* part : {"14.350 MHz, 2 of 2", "--frequency 14.35", "--elevation 18", "--polarization vertical"}) {
    EXPECT_NE(box.find(part), std::string::npos) << part << "\n" << box;
  }
}

// The box of a run is tall: on the left, beside an elevation cut whose beam lies
// on the right, it reaches the place of the cursor's readout, which then stands
// on the right instead.
TEST_F(NecSourceScreen, TheCursorReadoutMakesWayForTheFiguresBox) {
  ProgramRun one;
  one.writeFile("beam.out", syntheticOutput(twoFrequencies));
  ASSERT_EQ(one.run("{Enter}M{Snap}{Right}{Snap}", "beam.out"), 0);
  int top = 2;
  while (top < 25 && one.snapRow(0, top).find("\u250c") == std::string::npos) ++top;
  ASSERT_EQ(one.snapRow(0, top).rfind("\u250c", 0), 0u) << "the box on the left: " << one.snapRow(0, top);
  const std::string readout = one.snapRow(1, 15);
  const std::string wanted = "\u2502El  20\u00b0  \u2502";
  EXPECT_EQ(readout.substr(readout.size() - std::min(readout.size(), wanted.size())), wanted)
      << "the readout ends in column 80: " << readout;
  EXPECT_EQ(one.snapRow(1, 15).substr(0, 20), one.snapRow(0, 15).substr(0, 20)) << "the box stays whole";
}

TEST_F(NecSourceScreen, TheFiguresBoxGivesTheFeedPointAndItsSwr) {
  // The source's 71.938 - j9.8254 ohms: SWR 1.49 on 50 ohms, 1.15 on 75.
  struct LineCase {
    double ohms;
    const char* swrRow;
  };
  for (const LineCase& c :
       {LineCase{50, "SWR (50 \u03a9)         1.49"}, LineCase{75, "SWR (75 \u03a9)         1.15"}}) {
    ProgramRun line;
    line.lineImpedanceOhm = c.ohms;
    line.writeFile("beam.out", syntheticOutput(twoFrequencies));
    ASSERT_EQ(line.run("M{Snap}", "beam.out"), 0);
    std::string box;
    for (int row = 1; row <= 25; ++row) box += line.snapRow(0, row) + "\n";
    for (const char* part : {"R, \u03a9              71.94", "X, \u03a9              -9.83", c.swrRow}) {
      EXPECT_NE(box.find(part), std::string::npos) << part << "\n" << box;
    }
  }
  ProgramRun plot;
  plot.writeFile("dip.plt", plotFileText("Dipole", "FREE SPACE", 215, 360));
  ASSERT_EQ(plot.run("M{Snap}", "dip"), 0);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(plot.snapRow(0, row).find("SWR"), std::string::npos) << "a plot file";
}

// An output of rows over perfect ground.
std::string overGround(const std::string& rows) {
  return nec::testing::necOutput("                            PERFECT GROUND\n", rows);
}

// A source that holds no azimuth cut opens on its elevation cut, where Enter
// has nothing to turn to, unless a compared antenna has one; one that holds no
// elevation cut shows "No elevation data" as a plot file does. Up and Down go
// to the next cut the data holds, over the gaps, and stop where it ends.
TEST_F(NecSourceScreen, ASourceOpensOnACutItHolds) {
  const std::string plane = nec::testing::beamRowsText(-90, 91, 0, 0, 1),
                    ring = nec::testing::beamRowsText(80, 1, 0, 2, 180);
  const std::string noElevation = std::string(33, ' ') + "No elevation data";
  const struct {
    const char* keys;
    const char* file;
    int row;
    std::string text;  // of the row from column 1, trailing blanks cut
  } cases[] = {
      {"{Snap}", "plane.out", 24, ""},
      {"P{Snap}", "plane.out", 25, std::string(33, ' ') + "E l e v a t i o n"},
      {"{Enter}{Snap}", "plane.out", 13, " Help F1"},
      {"{Up}{Snap}", "plane.out", 24, "180° azimuth"},
      {"{Up}{Up}{Snap}", "plane.out", 24, ""},
      {"{Snap}", "ring.out", 24, "10° elevation"},
      {"{Up}{Snap}", "ring.out", 13, " Help F1"},
      {"{Enter}{Snap}", "ring.out", 13, noElevation},
      {"{Enter}{Up}{Snap}", "ring.out", 13, " Help F1" + noElevation.substr(8)},
      {"{Snap}", "gaps.out", 24, "20° elevation"},
      {"{Up}{Snap}", "gaps.out", 24, "60° elevation"},
      {"{Up}{Down}{Down}{Snap}", "gaps.out", 24, "18° elevation"},
      {"Cplane.out{Enter}{Snap}", "round.plt", 13, std::string(33, ' ') + "No azimuth data"},
      {"Cplane.out{Enter}{Enter}P{Snap}", "round.plt", 25, std::string(33, ' ') + "E l e v a t i o n"},
  };
  for (const auto& c : cases) {
    ProgramRun one;
    one.writeFile("plane.out", overGround(plane));
    one.writeFile("ring.out", overGround(ring));
    one.writeFile("gaps.out", overGround(nec::testing::beamRowsText(70, 11, 0, 2, 180) +
                                         nec::testing::beamRowsText(0, 16, 0, 2, 180)));
    one.writeFile("round.plt", plotFileText("Round", "FREE SPACE", 750, 360, 600, 360, [](int) { return 0; }));
    ASSERT_EQ(one.run(c.keys, c.file), 0) << c.keys << " " << c.file << "\n" << one.finalRow(1);
    const std::size_t last = one.presentation.snapTexts.size() - 1;
    EXPECT_EQ(trimmed(one.snapRow(last, c.row)), c.text) << c.keys << " " << c.file;
  }
}

TEST_F(NecSourceScreen, WhatCannotBeShownSaysWhyAndAsksAgain) {
  const std::string whole = syntheticOutput(twoFrequencies);
  const std::string beforePatterns = whole.substr(0, whole.find("RADIATION PATTERNS"));
  // Cut within the second frequency's table, at a line's end and within a row.
  const std::string withinTable = whole.substr(0, whole.rfind("\n", whole.size() * 3 / 4) + 1);
  const std::string withinRow = whole.substr(0, whole.size() * 3 / 4);
  const std::string cutShort = "is cut short: it ends before nec2c's closing line (TOTAL RUN TIME)";
  const struct {
    const char* name;
    std::string content;
    std::string line;
  } cases[] = {
      {"five.out", syntheticOutput({{"7.0000E+00", 0}}, 5),
       "the pattern at 7.000 MHz lies on a 5-degree grid, not one of 1 or 2 degrees"},
      {"none.out", beforePatterns + "  TOTAL RUN TIME: 0 msec", "there are no radiation patterns in "},
      {"short.out", beforePatterns, "short.out " + cutShort},
      {"table.out", withinTable, "table.out " + cutShort},
      {"row.out", withinRow, "row.out " + cutShort},
      {"quarter.out", overGround(nec::testing::beamRowsText(0, 46, 0, 0, 1)),
       "the pattern at 14.200 MHz has neither a whole azimuth cut"},
      {"text.nec", "12 34\n", "neither a NEC-2 deck nor a nec2c output"},
      {"empty.out", "", "neither a NEC-2 deck nor a nec2c output"},
  };
  for (const auto& c : cases) {
    ProgramRun one;
    one.writeFile(c.name, c.content);
    one.writeFile("beam.out", syntheticOutput(twoFrequencies));
    EXPECT_EQ(one.run(std::string(c.name) + "{Enter}{Snap}beam.out{Enter}{Snap}", ""), 0) << c.name;
    std::string screen;
    for (int row = 1; row <= 25; ++row) screen += one.snapRow(0, row) + "\n";
    EXPECT_NE(screen.find(c.line), std::string::npos) << c.name << "\n" << screen << "\n" << one.finalRow(1);
    EXPECT_NE(screen.find("Enter plot filename: "), std::string::npos) << "the prompt again";
    EXPECT_EQ(trimmed(one.snapRow(1, 24)), "20° elevation") << "then a good one opens";
  }
}

TEST_F(NecSourceScreen, OnlyNecNamesAreLookedAtSo) {
  // A .plt name keeps the plot file rule: beam.out is not found as "beam".
  ASSERT_EQ(run.run("{Snap}", "beam"), 4);
  EXPECT_EQ(trimmed(run.snapRow(0, 1)), "File not found");
}

bool haveNec2c() { return std::system("command -v nec2c >/dev/null 2>&1") == 0; }

TEST(NecDeckScreen, ADeckRunGivesThePicturesOfItsSavedOutput) {
  if (!haveNec2c()) GTEST_SKIP() << "nec2c is not installed";
  const char* source = std::getenv("QZVIEW_SOURCE_DIR");
  const std::filesystem::path samples = std::filesystem::path(source ? source : ".") / "samples/nec";
  ProgramRun deckRun;
  std::ifstream in(samples / "dipole-sweep.nec");
  std::stringstream deck;
  deck << in.rdbuf();
  deckRun.writeFile("sweep.nec", deck.str());
  nec::CutRequest request;
  deckRun.writeFile("cards.nec", nec::deckWithPatternCards(deck.str(), request, nec::deckFrequencies(deck.str())));
  const std::string dir = deckRun.directory.string();
  ASSERT_EQ(std::system(("cd '" + dir + "' && nec2c -icards.nec -osweep.out >/dev/null 2>&1").c_str()), 0);
  const std::string keys = "{Snap}{Enter}{Snap}{PgDn}{Snap}V{Snap}{Enter}{Up}{Snap}";
  ASSERT_EQ(deckRun.run(keys, "sweep.nec"), 0);
  ProgramRun outputRun;
  std::ifstream saved(deckRun.directory / "sweep.out");
  std::stringstream output;
  output << saved.rdbuf();
  outputRun.writeFile("sweep.out", output.str());
  ASSERT_EQ(outputRun.run(keys, "sweep.out"), 0);
  ASSERT_EQ(deckRun.presentation.snapFrames.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    if (i >= 2) continue;  // nec2c rounds the frequencies of an output; the deck's are exact
    EXPECT_EQ(deckRun.presentation.snapFrames[i].pixels, outputRun.presentation.snapFrames.at(i).pixels) << i;
  }
  for (std::size_t i = 2; i < 5; ++i) {
    EXPECT_EQ(deckRun.snapRow(i, 24), outputRun.snapRow(i, 24)) << i;
  }
}

// Decks as people have them open as decks: a first line that is a comment, a
// title after a tool's banner, or none (the file's name), a Z0 card's line in
// the M box and the lines the reader warned of.
TEST(NecDeckScreen, DecksOfTheDialectOpenWithTheirTitleLineAndWarnings) {
  if (!haveNec2c()) GTEST_SKIP() << "nec2c is not installed";
  const std::string dipole = "GW 1 11 0 0 -0.25 0 0 0.25 0.001\nGE 0\nEX 0 1 6 0 1 0\nFR 0 1 0 0 299.8 0\n";
  const struct {
    const char* name;
    std::string deck;
    const char* title;
    std::vector<std::string> boxParts;
  } cases[] = {
      {"hash.nec", "# saved by a script\nCM Hash dipole\nCE\n" + dipole + "EN\n", "Hash dipole", {"SWR (50 \u03a9)"}},
      {"banner.nec",
       "CM --- NEC2 Input File created or edited by xnec2c 4.4.12 ---\nCM Real title\nCE\n" + dipole,
       "Real title",
       {}},
      {"untitled.nec", "CE --- End Comments ---\n" + dipole + "Z0 75\n", "untitled.nec", {"SWR (75 \u03a9)"}},
      {"warned.nec",
       "CE\n" + dipole + "EX 0 1 5.5 0 1 0\nEX 0 1 6 0 1 0 1 2 3 4 5\n",
       "warned.nec",
       {"deck warns: lines 6, 7"}},
      {"many.nec",
       "CE\n" + dipole + "EX 0 1 5.5 0 1 0\nEX 0 1 5.5 0 1 0\nEX 0 1 5.5 0 1 0\n",
       "many.nec",
       {"deck warns: lines 6, ..."}},
  };
  for (const auto& c : cases) {
    ProgramRun one;
    one.writeFile(c.name, c.deck);
    ASSERT_EQ(one.run("{Snap}M{Snap}", c.name), 0) << c.name;
    EXPECT_EQ(one.snapRow(0, 1).substr(0, std::string(c.title).size()), c.title) << c.name;
    std::string box;
    for (int row = 1; row <= 25; ++row) box += one.snapRow(1, row) + "\n";
    for (const std::string& part : c.boxParts) EXPECT_NE(box.find(part), std::string::npos) << part << "\n" << box;
  }
}

}  // namespace
}  // namespace qz
