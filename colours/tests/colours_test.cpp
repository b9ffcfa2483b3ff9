/*
 * Checks the colour keys, the colour selections and the colour file. The key and selector tests
 * work on schemes in memory and an emulated display. The file tests share a fixture that gives
 * each test its own scratch directory, and go through saveColours and loadColours on real files.
 * The failing saves are provoked with permissions, a file size limit, a directory in the file's
 * place or a missing directory, and where an old file existed it must come through unchanged.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "colours/colour_file.h"
#include "colours/colour_keys.h"
#include "platform/runtime/qz_error.h"
#include "testsupport/scratch_directory.h"
#include "testsupport/throws.h"

namespace qz {
namespace {

namespace fs = std::filesystem;

// The pattern starts at 15, so ten presses give 5; the next four reach 1 and the fifth wraps to
// 15. The background counts the other way and does pass through 0.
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

// All six keys act on one scheme, so the last check also shows that each press moved its own
// colour alone: the background from 0 to 1, the others from 15 to 14.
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
  const ColourSelector ega(display, scheme, DisplayMode::Ega);
  display.setMode(DisplayMode::Ega, 0, 0);
  ega.selectGridColour();
  EXPECT_EQ(display.foreground(), 9);
  EXPECT_EQ(display.background(), 3);
  ega.selectPlainColour();
  EXPECT_EQ(display.foreground(), 7);
  EXPECT_EQ(display.background(), 0);
  const ColourSelector hercules(display, scheme, DisplayMode::Hercules);
  display.setMode(DisplayMode::Hercules, 0, 0);
  // With user colours off this call changes nothing, so the foreground stays as the mode change
  // left it instead of becoming the scheme's 9.
  hercules.selectGridColour();
  EXPECT_EQ(display.foreground(), 1);
}

TEST(ColourSelector, OverlayColourDiffersFromPatternGridAndBackground) {
  struct Case {
    int background, pattern, grid;
    int overlay;
  };
  // Each case takes away more candidates, or takes them by another role. In the last, pattern 11,
  // grid 14 and background 12 rule out the first three, which leaves 10.
  const Case cases[] = {{0, 15, 15, 14}, {14, 15, 15, 12}, {0, 14, 12, 11}, {11, 14, 12, 10}, {12, 11, 14, 10}};
  for (const Case& c : cases) {
    ColourScheme scheme;
    scheme.backgroundColour = c.background;
    scheme.patternColour = c.pattern;
    scheme.gridColour = c.grid;
    EXPECT_EQ(overlayColourFor(scheme), c.overlay) << c.background << " " << c.pattern << " " << c.grid;
  }
}

// Lets files grow to `bytes` only while it lives; a write beyond fails with EFBIG.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    // The default action of SIGXFSZ ends the process; with the signal ignored, the write returns
    // an error that the code under test can handle.
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the soft
    // one again without privileges.
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    // The limit is lifted first, so the signal is still ignored for as long as the small limit
    // holds.
    std::signal(SIGXFSZ, previousHandler_);
  }
  // A copy would restore the saved limit and handler a second time, at the wrong moment.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*previousHandler_)(int) = nullptr;
};

class ColourFileTest : public ::testing::Test {
 protected:
  // The temporary stream closes at the end of the statement, so the text is in the file before the
  // test goes on.
  void write(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  std::string read() {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Declared before dir and path because members are initialised in this order and each is built
  // from the one above.
  testing::ScratchDirectory scratch;
  const fs::path dir = scratch.path();
  const std::string path = (dir / "qzcolors.ega").string();
};

TEST_F(ColourFileTest, DefaultsAreTwentyExactBytes) {
  saveColours(ColourScheme::defaults(), path);
  EXPECT_EQ(read(), " 0 15 15 15 15 15 \r\n");
  // Six fields of three characters make 18, and CR LF adds two.
  EXPECT_EQ(read().size(), 20u);
  saveColours(ColourScheme::defaults(), path);
  EXPECT_EQ(read(), " 0 15 15 15 15 15 \r\n") << "saving twice writes the same file";
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << "no temporary file stays";
}

TEST_F(ColourFileTest, RoundTrip) {
  ColourScheme scheme;
  // Six different values, so two colours swapped in saving or loading would show.
  scheme.setFromFileOrder({4, 1, 2, 3, 10, 12});
  saveColours(scheme, path);
  EXPECT_EQ(read(), " 4  1  2  3 10 12 \r\n");
  EXPECT_EQ(loadColours(path).inFileOrder(), scheme.inFileOrder());
}

TEST_F(ColourFileTest, ReadingForms) {
  // One bad item discards the whole line rather than just its own colour. 0 is accepted in first
  // place but refused in second, since only the background may be 0; 16 is too large even there.
  const std::pair<std::string, std::array<int, 6>> cases[] = {
      {" 1 2 3 4 5 6", {1, 2, 3, 4, 5, 6}},     {"1\r\n2\r\n3\n4,5,6\r\n", {1, 2, 3, 4, 5, 6}},
      {" 1 2 3 4 5", {0, 15, 15, 15, 15, 15}},  {"garbage", {0, 15, 15, 15, 15, 15}},
      {"1 2 3 4 5 x", {0, 15, 15, 15, 15, 15}}, {"16 2 3 4 5 6", {0, 15, 15, 15, 15, 15}},
      {"1 0 3 4 5 6", {0, 15, 15, 15, 15, 15}}, {"", {0, 15, 15, 15, 15, 15}},
  };
  for (const auto& [text, colours] : cases) {
    write(text);
    EXPECT_EQ(loadColours(path).inFileOrder(), colours) << text;
    EXPECT_EQ(coloursFromText(text).inFileOrder(), colours) << text;
  }
  EXPECT_EQ(loadColours((dir / "missing").string()).inFileOrder(), ColourScheme::defaults().inFileOrder());
}

TEST_F(ColourFileTest, FailedSaveLeavesTheOldFileWhole) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  write(" 1  2  3  4  5  6 \r\n");
  // The file itself stays writable, so the early access check passes and the failure comes from
  // creating the new file beside it. The execute permission is kept so that the old file can still
  // be opened afterwards.
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  try {
    saveColours(ColourScheme::defaults(), path);
    FAIL();
  } catch (const QzError& error) {
    EXPECT_EQ(error.number(), ErrorNumber::PermissionDenied);
  }
  EXPECT_EQ(read(), " 1  2  3  4  5  6 \r\n");
}

TEST_F(ColourFileTest, SaveThatCannotWriteItsNewFileKeepsTheOld) {
  write(" 1  2  3  4  5  6 \r\n");
  {
    // Files may grow to 5 bytes only: writing the new file fails, even for root.
    const FileSizeLimit limit(5);
    EXPECT_TRUE(testing::throws<QzError>([&] { saveColours(ColourScheme::defaults(), path); },
                                         "cannot save " + path + ": File too large"));
  }
  EXPECT_EQ(read(), " 1  2  3  4  5  6 \r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << "no temporary file stays";
}

TEST_F(ColourFileTest, ColourFileThatIsNotARegularFileIsNeverReplaced) {
  // A directory stands where the file should be, which leads to the separate catch for files that
  // are not regular.
  fs::create_directory(path);
  try {
    saveColours(ColourScheme::defaults(), path);
    FAIL();
  } catch (const QzError& error) {
    EXPECT_EQ(error.number(), ErrorNumber::PathFileAccessError);
  }
  EXPECT_TRUE(fs::is_directory(path));
}

// Replacing a file by renaming needs write permission on the directory, not on the file, so
// without the access check in saveColours this save would succeed.
TEST_F(ColourFileTest, ReadOnlyFileFailsTheSave) {
  write(" 1  2  3  4  5  6 \r\n");
  fs::permissions(path, fs::perms::owner_read);
  // Asks for the access itself rather than the user id, so the test is skipped whenever the
  // permission bits do not bind.
  if (::access(path.c_str(), W_OK) == 0) GTEST_SKIP() << "permissions do not bind root";
  EXPECT_TRUE(testing::throws<QzError>([&] { saveColours(ColourScheme::defaults(), path); },
                                       "cannot save " + path + ": Permission denied"));
  EXPECT_EQ(read(), " 1  2  3  4  5  6 \r\n");
}

// A path that does not exist skips the access check, so the error number comes from the attempt to
// write the new file.
TEST_F(ColourFileTest, SaveIntoAMissingDirectoryReportsItsNumber) {
  try {
    saveColours(ColourScheme::defaults(), (dir / "no" / "qzcolors.ega").string());
    FAIL();
  } catch (const QzError& error) {
    EXPECT_EQ(error.number(), ErrorNumber::FileNotFound);
  }
}

}  // namespace
}  // namespace qz
