/*
 * Drives the plot file prompt with scripted keys on an emulated display and reads the result back
 * as rows of screen text. The two string helpers are checked on their own first; the fixture then
 * joins a scratch directory, a display and one selection object that keeps its state between calls
 * within a test. Row numbers count from 1 and depend on what was printed before, so a changed
 * banner or listing moves the expected prompts.
 */
#include "app/plot_file_selection.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/title_banner.h"
#include "platform/machine/key_script.h"
#include "platform/machine/script_keyboard.h"
#include "testsupport/plot_file_builder.h"
#include "testsupport/scratch_directory.h"

namespace qz {
namespace {

namespace fs = std::filesystem;

TEST(TitleBanner, FrameBytesAndCentring) {
  const auto lines = titleBannerLines();
  for (const std::string& line : lines) ASSERT_EQ(line.size(), 79u);
  // Columns count from 1 as on the screen. The cast matters: the codes lie above 127 and would
  // compare as negative numbers where char is signed.
  const auto byte = [](const std::string& s, int column) {
    return static_cast<unsigned char>(s[static_cast<std::size_t>(column - 1)]);
  };
  EXPECT_EQ(byte(lines[0], 1), 213);
  EXPECT_EQ(byte(lines[0], 2), 205);
  EXPECT_EQ(byte(lines[0], 23), 209);
  EXPECT_EQ(byte(lines[0], 66), 209);
  EXPECT_EQ(byte(lines[0], 79), 184);
  EXPECT_EQ(byte(lines[4], 1), 212);
  EXPECT_EQ(byte(lines[4], 23), 207);
  EXPECT_EQ(byte(lines[4], 66), 207);
  EXPECT_EQ(byte(lines[4], 79), 190);
  for (int row = 1; row <= 3; ++row) {
    for (int column : {1, 23, 66, 79}) EXPECT_EQ(byte(lines[static_cast<std::size_t>(row)], column), 179);
  }
  // The middle cell is columns 24 to 65, 42 wide. An odd blank goes to the right: 19 characters
  // leave 23 blanks, 11 before and 12 after.
  EXPECT_EQ(lines[3].substr(23, 42), std::string(11, ' ') + "QZVIEW Version 3.20" + std::string(12, ' '));
  EXPECT_EQ(lines[1].substr(23, 42), std::string(16, ' ') + "Veldranor" + std::string(17, ' '));
  EXPECT_EQ(lines[2].substr(23, 42), std::string(18, ' ') + "Veldra" + std::string(18, ' '));
}

// The last path part is cut at its first dot, so "a.b.c" gives "a.plt" and ".hidden" just ".plt";
// a dot in a folder name stays.
TEST(PlotFileSelection, FileNameFromAnswer) {
  const std::pair<const char*, const char*> cases[] = {
      {"dipole.dat", "dipole.plt"},         {"dipole", "dipole.plt"}, {"../plots/yagi.dat", "../plots/yagi.plt"},
      {"ant.dir/yagi", "ant.dir/yagi.plt"}, {".hidden", ".plt"},      {"a.b.c", "a.plt"},
  };
  for (auto [answer, name] : cases) EXPECT_EQ(plotFileName(answer), name) << answer;
}

// An empty answer and a refused one are different results: blanks alone give an empty string,
// which lists the files again, while a comma gives no value, which brings "Redo from start".
TEST(PlotFileSelection, AnswerItem) {
  EXPECT_EQ(answerItem("  \tdipole  "), "dipole");
  EXPECT_EQ(answerItem(""), "");
  EXPECT_EQ(answerItem("   "), "");
  EXPECT_EQ(answerItem("Mixed Case"), "Mixed Case");
  EXPECT_EQ(answerItem("a,b"), std::nullopt);
}

class SelectionTest : public ::testing::Test {
 protected:
  // Tests write and select by relative paths, so the scratch directory must be entered before they
  // run.
  void SetUp() override {
    fs::create_directories(dir / "lib");
    scratch.enter();
    display.setMode(DisplayMode::Ega, 0, 0);
  }
  // A plot file whose title tells it apart.
  void write(const fs::path& path, const std::string& title) {
    std::ofstream(path) << testing::plotFileText(title, "FREE SPACE", 0, 1);
  }

  // Runs a selection with the keys given; returns the title of the plot loaded.
  std::string select(const std::string& script, const std::string& commandLine = "") {
    ScriptKeyboard keyboard(parseKeyScript(script));
    SelectionScreen screen{display, keyboard, ColourSelector(display, colours, DisplayMode::Ega), unit};
    // std::get throws if the script runs out before a file is loaded, so a test that expects a
    // plot fails here instead of going on.
    return std::get<LoadedAntenna>(selectPlotFile(selection, commandLine, screen)).plot.title;
  }
  std::string row(int r) { return display.textOf(0).rowText(r); }
  // Compares whole rows, so a prompt with a name typed after it does not count as the bare prompt.
  int rowsSaying(const std::string& text) {
    int rows = 0;
    for (int r = 1; r <= 25; ++r) rows += row(r) == text;
    return rows;
  }

  // Must stay declared before dir, which is initialised from its path.
  testing::ScratchDirectory scratch;
  const fs::path dir = scratch.path();
  EmulatedDisplay display{Adapter::Ega};
  ColourScheme colours;
  GainUnit unit;
  PlotFileSelection selection;
};

TEST_F(SelectionTest, TitleScreenListsThenAsks) {
  for (const char* name : {"alpha", "b", "c", "d", "e", "f", "g", "h", "ninth_long_name"})
    write(std::string(name) + ".plt", name);
  EXPECT_EQ(select("alpha{Enter}"), "alpha");
  EXPECT_EQ(row(7), "Plot files in the current directory:");
  EXPECT_EQ(row(8), "");
  // Cells are ten columns wide, eight to a row after the indent, and names are cut to eight
  // characters; the ninth file therefore starts row 10 as "ninth_lo".
  EXPECT_EQ(row(9), "  alpha     b         c         d         e         f         g         h");
  EXPECT_EQ(row(10), "  ninth_lo");
  EXPECT_EQ(row(11), "");
  EXPECT_EQ(row(12), "Enter plot filename: alpha");
}

TEST_F(SelectionTest, PlotLibraryIsListedAndSearchedSecond) {
  write("lib/yagi.plt", "from lib");
  write("both.plt", "current");
  write("lib/both.plt", "lib");
  selection.plotDirectory = "lib";
  // The typed .dat is replaced by .plt before the search, which finds no such file in the current
  // directory and goes on to lib.
  EXPECT_EQ(select("yagi.dat{Enter}"), "from lib");
  EXPECT_EQ(row(11), "Plot files in directory lib:");
  EXPECT_EQ(row(13), "  both      yagi");
  EXPECT_EQ(selection.plotName, "lib/yagi.plt");
  // Both directories hold this name; the title shows that the current one wins.
  EXPECT_EQ(select("both{Enter}"), "current");
}

TEST_F(SelectionTest, MissingFileAsksAgainAndEmptyAnswerListsAgain) {
  write("good.plt", "good");
  EXPECT_EQ(select("{Enter}nosuch{Enter}a,b{Enter}good{Enter}", "missing"), "good");
  // The command line skipped banner and listings; then the empty answer cleared
  // the page and listed again.
  EXPECT_EQ(row(2), "Plot files in the current directory:");
  EXPECT_EQ(row(4), "  good");
  EXPECT_EQ(row(6), "Enter plot filename: nosuch");
  EXPECT_EQ(row(7), "File not found");
  // A blank row follows "File not found", but "Redo from start" is followed by the next prompt at
  // once.
  EXPECT_EQ(row(8), "");
  EXPECT_EQ(row(9), "Enter plot filename: a,b");
  EXPECT_EQ(row(10), "Redo from start");
  EXPECT_EQ(row(11), "Enter plot filename: good");
}

TEST_F(SelectionTest, ANameCutToEightInTheListingOpensItsFile) {
  write("yagi-ground.plt", "ground");
  write("Dipole-free.plt", "dipole");
  write("vertical-a.plt", "a");
  write("vertical-b.plt", "b");
  EXPECT_EQ(select("yagi-gro{Enter}"), "ground");
  EXPECT_EQ(select("DIPOLE-F{Enter}"), "dipole") << "ignoring case";
  // Two files begin with "vertical": that name stands for neither.
  EXPECT_EQ(select("vertical{Enter}yagi-ground{Enter}"), "ground");
  // The one message comes from the ambiguous "vertical"; the shortened names before it and the
  // full name after it opened their files.
  EXPECT_EQ(rowsSaying("File not found"), 1);
}

TEST_F(SelectionTest, OnlyRegularFilesOpenAndNothingWaits) {
  // Opening a pipe for reading blocks until something writes to it, so the selection has to turn
  // it down before opening it; otherwise this test would hang.
  ASSERT_EQ(::mkfifo((dir / "pipe.plt").c_str(), 0600), 0);
  fs::create_directory(dir / "folder.plt");
  write("good.plt", "good");
  EXPECT_EQ(select("pipe{Enter}folder{Enter}good{Enter}"), "good");
  EXPECT_EQ(rowsSaying("Enter plot filename: pipe"), 1);
  EXPECT_EQ(rowsSaying("File not found"), 2);
}

TEST_F(SelectionTest, CommandLineNameIsMatchedIgnoringCase) {
  write("Dipole.plt", "dipole");
  EXPECT_EQ(select("", "DIPOLE"), "dipole");
  EXPECT_EQ(row(1), "");
}

// A script that runs out at the prompt leaves the selection unanswered: no plot,
// the typed name on the screen, the last missing file remembered for the message.
TEST_F(SelectionTest, NoMoreKeysAtThePromptLoadsNothing) {
  write("good.plt", "good");
  struct Case {
    const char* script;
    const char* commandLine;
    int promptRow;
    const char* prompt;
    const char* missingFile;
  };
  // With one file listed the prompt is on row 11. A missing name adds its message and a blank row,
  // giving row 14; a command line name skips banner and listing, giving row 3.
  const Case cases[] = {
      {"goo", "", 11, "Enter plot filename: goo", ""},
      {"nosuch{Enter}", "", 14, "Enter plot filename:", "nosuch.plt"},
      {"", "missing", 3, "Enter plot filename:", "missing.plt"},
  };
  for (const Case& c : cases) {
    EmulatedDisplay fresh{Adapter::Ega};
    fresh.setMode(DisplayMode::Ega, 0, 0);
    // A new selection for each case keeps the missing file of the case before out of the result.
    selection = PlotFileSelection{};
    ScriptKeyboard keyboard(parseKeyScript(c.script));
    SelectionScreen screen{fresh, keyboard, ColourSelector(fresh, colours, DisplayMode::Ega), unit};
    const OrNoMoreKeys<LoadedAntenna> answer = selectPlotFile(selection, c.commandLine, screen);
    const NoMoreKeys* end = std::get_if<NoMoreKeys>(&answer);
    ASSERT_NE(end, nullptr) << c.script;
    EXPECT_EQ(end->reason, EndReason::ScriptEnded) << c.script;
    EXPECT_EQ(fresh.textOf(0).rowText(c.promptRow), c.prompt) << c.script;
    EXPECT_EQ(selection.missingFile, c.missingFile) << c.script;
  }
}

}  // namespace
}  // namespace qz
