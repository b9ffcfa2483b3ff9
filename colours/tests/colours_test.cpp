#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "colour_file.h"
#include "colour_keys.h"
#include "qz_error.h"
#include "scratch_directory.h"

namespace qz {
namespace {

namespace fs = std::filesystem;

TEST(ColourKeys, CyclingRules) {
  ColourScheme scheme;
  for (int i = 0; i < 10; ++i) stepColour(scheme, '2');
  EXPECT_EQ(scheme.patternColour, 5);
  for (int i = 0; i < 5; ++i) stepColour(scheme, '2');
  EXPECT_EQ(scheme.patternColour, 15) << "fifteen presses come back to 15, never 0";
  ColourScheme background;
  for (int i = 0; i < 15; ++i) stepColour(background, '1');
  EXPECT_EQ(background.backgroundColour, 15);
  stepColour(background, '1');
  EXPECT_EQ(background.backgroundColour, 0);
  EXPECT_TRUE(background.coloursChanged);
}

TEST(ColourKeys, EachKeyNamesItsLayer) {
  ColourScheme scheme;
  EXPECT_EQ(stepColour(scheme, '1'), ColourLayer::Background);
  EXPECT_EQ(stepColour(scheme, '2'), ColourLayer::Pattern);
  EXPECT_EQ(stepColour(scheme, '3'), ColourLayer::Grid);
  EXPECT_EQ(stepColour(scheme, '4'), ColourLayer::Scales);
  EXPECT_EQ(stepColour(scheme, '5'), ColourLayer::Texts);
  EXPECT_EQ(stepColour(scheme, '6'), ColourLayer::HelpBox);
  EXPECT_EQ(scheme.inFileOrder(), (std::array<int, 6>{1, 14, 14, 14, 14, 14}));
}

TEST(ColourSelector, UserColoursOnlyInModeNine) {
  EmulatedDisplay display(Adapter::Ega);
  ColourScheme scheme;
  scheme.backgroundColour = 3;
  scheme.gridColour = 9;
  int mode = 9;
  ColourSelector selector(display, scheme, mode);
  display.setMode(9, 0, 0);
  selector.selectGridColour();
  EXPECT_EQ(display.foreground(), 9);
  EXPECT_EQ(display.background(), 3);
  selector.selectPlainColour();
  EXPECT_EQ(display.foreground(), 7);
  EXPECT_EQ(display.background(), 0);
  mode = 3;
  display.setMode(3, 0, 0);
  selector.selectGridColour();
  EXPECT_EQ(display.foreground(), 1);
}

class ColourFileTest : public ::testing::Test {
 protected:
  void write(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  std::string read() {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  testing::ScratchDirectory scratch;
  const fs::path dir = scratch.path();
  const std::string path = (dir / "qzcolors.ega").string();
};

TEST_F(ColourFileTest, DefaultsAreTwentyExactBytes) {
  saveColours(ColourScheme::defaults(), path);
  EXPECT_EQ(read(), " 0 15 15 15 15 15 \r\n");
  EXPECT_EQ(read().size(), 20u);
  saveColours(ColourScheme::defaults(), path);
  EXPECT_EQ(read(), " 0 15 15 15 15 15 \r\n") << "saving twice writes the same file";
  EXPECT_FALSE(fs::exists(path + ".new"));
}

TEST_F(ColourFileTest, RoundTrip) {
  ColourScheme scheme;
  scheme.setFromFileOrder({4, 1, 2, 3, 10, 12});
  saveColours(scheme, path);
  EXPECT_EQ(read(), " 4  1  2  3 10 12 \r\n");
  EXPECT_EQ(loadColours(path).inFileOrder(), scheme.inFileOrder());
}

TEST_F(ColourFileTest, ReadingForms) {
  const std::pair<std::string, std::array<int, 6>> cases[] = {
      {" 1 2 3 4 5 6", {1, 2, 3, 4, 5, 6}},
      {"1\r\n2\r\n3\n4,5,6\r\n", {1, 2, 3, 4, 5, 6}},
      {" 1 2 3 4 5", {0, 15, 15, 15, 15, 15}},
      {"garbage", {0, 15, 15, 15, 15, 15}},
      {"1 2 3 4 5 x", {0, 15, 15, 15, 15, 15}},
      {"16 2 3 4 5 6", {0, 15, 15, 15, 15, 15}},
      {"1 0 3 4 5 6", {0, 15, 15, 15, 15, 15}},
      {"", {0, 15, 15, 15, 15, 15}},
  };
  for (const auto& [text, colours] : cases) {
    write(text);
    EXPECT_EQ(loadColours(path).inFileOrder(), colours) << text;
  }
  EXPECT_EQ(loadColours((dir / "missing").string()).inFileOrder(), ColourScheme::defaults().inFileOrder());
}

TEST_F(ColourFileTest, FailedSaveLeavesTheOldFileWhole) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  write(" 1  2  3  4  5  6 \r\n");
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  try {
    saveColours(ColourScheme::defaults(), path);
    FAIL();
  } catch (const QzError& error) {
    EXPECT_EQ(error.number(), errnum::permissionDenied);
  }
  EXPECT_EQ(read(), " 1  2  3  4  5  6 \r\n");
}

TEST_F(ColourFileTest, SaveThatCannotWriteItsNewFileKeepsTheOld) {
  write(" 1  2  3  4  5  6 \r\n");
  fs::create_directory(path + ".new");  // the new file cannot be created
  EXPECT_THROW(saveColours(ColourScheme::defaults(), path), QzError);
  EXPECT_EQ(read(), " 1  2  3  4  5  6 \r\n");
}

TEST_F(ColourFileTest, ReadOnlyFileFailsTheSave) {
  write(" 1  2  3  4  5  6 \r\n");
  fs::permissions(path, fs::perms::owner_read);
  if (::access(path.c_str(), W_OK) == 0) GTEST_SKIP() << "permissions do not bind root";
  EXPECT_THROW(saveColours(ColourScheme::defaults(), path), QzError);
  EXPECT_EQ(read(), " 1  2  3  4  5  6 \r\n");
}

TEST_F(ColourFileTest, SaveIntoAMissingDirectoryReportsItsNumber) {
  try {
    saveColours(ColourScheme::defaults(), (dir / "no" / "qzcolors.ega").string());
    FAIL();
  } catch (const QzError& error) {
    EXPECT_EQ(error.number(), errnum::fileNotFound);
  }
}

}  // namespace
}  // namespace qz
