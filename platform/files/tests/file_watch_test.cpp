#include "platform/files/file_watch.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "testsupport/scratch_directory.h"

namespace qz {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

// An event is queued by the system call that causes it, so a change is there to
// be read at once; a second is room for a loaded machine all the same.
constexpr milliseconds changeSeenWithin{1000};

void write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

struct EditCase {
  const char* what;
  std::function<void(const fs::path& folder)> edit;
  bool seen;
};

// The watched file is folder/deck.nec, there at the start with another file
// beside it; each case edits, and the watch says whether the file may have changed.
const EditCase editCases[] = {
    {"written in place", [](const fs::path& d) { write(d / "deck.nec", "CM new\n"); }, true},
    {"appended to", [](const fs::path& d) { std::ofstream(d / "deck.nec", std::ios::app) << "CE\n"; }, true},
    {"a new file renamed over it",
     [](const fs::path& d) {
       write(d / "deck.nec.tmp", "CM new\n");
       fs::rename(d / "deck.nec.tmp", d / "deck.nec");
     },
     true},
    {"removed", [](const fs::path& d) { fs::remove(d / "deck.nec"); }, true},
    {"renamed away", [](const fs::path& d) { fs::rename(d / "deck.nec", d / "old.nec"); }, true},
    {"touched", [](const fs::path& d) { fs::last_write_time(d / "deck.nec", fs::file_time_type::clock::now()); }, true},
    {"made unreadable", [](const fs::path& d) { fs::permissions(d / "deck.nec", fs::perms::none); }, true},
    {"replaced by a folder",
     [](const fs::path& d) {
       fs::remove(d / "deck.nec");
       fs::create_directory(d / "deck.nec");
     },
     true},
    {"the folder removed", [](const fs::path& d) { fs::remove_all(d); }, true},
    {"the folder renamed", [](const fs::path& d) { fs::rename(d, d.string() + "-old"); }, true},
    {"another file written", [](const fs::path& d) { write(d / "notes.txt", "more\n"); }, false},
    {"another file renamed", [](const fs::path& d) { fs::rename(d / "notes.txt", d / "deck.bak"); }, false},
    {"a file of a longer name made", [](const fs::path& d) { write(d / "deck.nec~", "CM\n"); }, false},
    {"the file read", [](const fs::path& d) { std::ifstream(d / "deck.nec").get(); }, false},
};

void PrintTo(const EditCase& c, std::ostream* out) { *out << c.what; }

class FileWatchEdits : public ::testing::TestWithParam<EditCase> {
 protected:
  testing::ScratchDirectory scratch;
  const fs::path folder = scratch.path() / "models";
};

TEST_P(FileWatchEdits, SeesTheFileOnly) {
  const EditCase& c = GetParam();
  fs::create_directory(folder);
  write(folder / "deck.nec", "CM old\n");
  write(folder / "notes.txt", "notes\n");
  FileWatch watch((folder / "deck.nec").string());
  c.edit(folder);
  EXPECT_EQ(watch.waitForChange(c.seen ? changeSeenWithin : milliseconds(0)), c.seen) << c.what;
  EXPECT_FALSE(watch.waitForChange(milliseconds(0))) << c.what << ": the change is told once";
}

// Named by what the case does, so that each keeps its name from run to run.
INSTANTIATE_TEST_SUITE_P(Cases, FileWatchEdits, ::testing::ValuesIn(editCases),
                         [](const ::testing::TestParamInfo<EditCase>& edit) {
                           std::string name = edit.param.what;
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

class FileWatchFolder : public ::testing::Test {
 protected:
  testing::ScratchDirectory scratch;
  const fs::path folder = scratch.path() / "models";
};

TEST_F(FileWatchFolder, TakesUpAFolderThatComesBack) {
  fs::create_directory(folder);
  write(folder / "deck.nec", "CM old\n");
  FileWatch watch((folder / "deck.nec").string());
  fs::remove_all(folder);
  ASSERT_TRUE(watch.waitForChange(changeSeenWithin));
  EXPECT_FALSE(watch.waitForChange(milliseconds(0)));
  fs::create_directory(folder);
  EXPECT_TRUE(watch.waitForChange(changeSeenWithin)) << "the folder back";
  write(folder / "deck.nec", "CM new\n");
  EXPECT_TRUE(watch.waitForChange(changeSeenWithin)) << "the file in it again";
}

TEST_F(FileWatchFolder, WaitsForAFolderNotThereYet) {
  FileWatch watch((folder / "deck.nec").string());
  EXPECT_FALSE(watch.waitForChange(milliseconds(0)));
  fs::create_directory(folder);
  EXPECT_TRUE(watch.waitForChange(changeSeenWithin));
}

TEST_F(FileWatchFolder, FollowsALinkToItsFile) {
  fs::create_directory(folder);
  const fs::path elsewhere = scratch.path() / "elsewhere";
  fs::create_directory(elsewhere);
  write(elsewhere / "real.nec", "CM old\n");
  fs::create_symlink(elsewhere / "real.nec", folder / "deck.nec");
  FileWatch watch((folder / "deck.nec").string());
  write(elsewhere / "real.nec", "CM new\n");
  EXPECT_TRUE(watch.waitForChange(changeSeenWithin)) << "the file the link leads to, written in place";
  write(elsewhere / "real.nec.tmp", "CM newer\n");
  fs::rename(elsewhere / "real.nec.tmp", elsewhere / "real.nec");
  EXPECT_TRUE(watch.waitForChange(changeSeenWithin)) << "renamed over";
  write(elsewhere / "real.nec", "CM newest\n");
  EXPECT_TRUE(watch.waitForChange(changeSeenWithin)) << "the new file, written in place";
}

TEST_F(FileWatchFolder, WakesOnTheDescriptorGiven) {
  fs::create_directory(folder);
  FileWatch watch((folder / "deck.nec").string());
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  ASSERT_EQ(::write(ends[1], "x", 1), 1);
  EXPECT_FALSE(watch.waitForChange(std::nullopt, ends[0]));
  ::close(ends[0]);
  ::close(ends[1]);
}

// A short quiet time, so that the cases run quickly.
constexpr milliseconds testQuietTime{30};

class ChangeWatchTurns : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(folder);
    write(deck, "CM old\n");
  }
  // Stops the watch after a while from another thread, so that a next() that
  // would wait for ever ends.
  std::jthread stopLater(ChangeWatch& watch, milliseconds after) {
    return std::jthread([&watch, after] {
      std::this_thread::sleep_for(after);
      watch.stop();
    });
  }
  testing::ScratchDirectory scratch;
  const fs::path folder = scratch.path() / "models";
  const fs::path deck = folder / "deck.nec";
};

TEST_F(ChangeWatchTurns, JoinsTheWritesOfOneSave) {
  ChangeWatch watch(deck.string(), testQuietTime);
  for (int i = 0; i < 20; ++i) std::ofstream(deck, std::ios::app) << "GW " << i << "\n";
  EXPECT_EQ(watch.next(), ChangeWatch::Turn::Changed);
  const std::jthread stopper = stopLater(watch, milliseconds(150));
  EXPECT_EQ(watch.next(), ChangeWatch::Turn::Stopped) << "the twenty writes were one change";
}

TEST_F(ChangeWatchTurns, TellsAGoneFileOnceAndItsComingBack) {
  ChangeWatch watch(deck.string(), testQuietTime);
  fs::remove(deck);
  EXPECT_EQ(watch.next(), ChangeWatch::Turn::Gone);
  write(folder / "deck.nec", "CM back\n");
  EXPECT_EQ(watch.next(), ChangeWatch::Turn::Changed);
  fs::remove_all(folder);
  EXPECT_EQ(watch.next(), ChangeWatch::Turn::Gone) << "the folder removed";
  fs::create_directory(folder);
  write(deck, "CM back again\n");
  EXPECT_EQ(watch.next(), ChangeWatch::Turn::Changed) << "the folder back (one turn: Gone is not told again)";
}

TEST_F(ChangeWatchTurns, ARunSeesAChangeThatComesDuringIt) {
  ChangeWatch watch(deck.string(), testQuietTime);
  write(deck, "CM new\n");
  ASSERT_EQ(watch.next(), ChangeWatch::Turn::Changed);
  EXPECT_TRUE(watch.unchanged());
  write(deck, "CM newer\n");
  EXPECT_FALSE(watch.unchanged());
  EXPECT_FALSE(watch.unchanged()) << "until the next turn";
  EXPECT_EQ(watch.next(), ChangeWatch::Turn::Changed) << "the change during the run";
  EXPECT_TRUE(watch.unchanged());
}

TEST_F(ChangeWatchTurns, StopEndsAWaitFromAnotherThread) {
  ChangeWatch watch(deck.string(), testQuietTime);
  const std::jthread stopper = stopLater(watch, milliseconds(20));
  EXPECT_EQ(watch.next(), ChangeWatch::Turn::Stopped);
  EXPECT_FALSE(watch.unchanged()) << "a run stops too";
}

}  // namespace
}  // namespace qz
