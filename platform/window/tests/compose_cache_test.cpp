// The folder offered to X11 for its compiled Compose table: only where the user
// named none and X11 would use it, and only a folder nobody else may write.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/window/compose_cache.h"
#include "testsupport/scratch_directory.h"

namespace qz {
namespace {

struct FolderCase {
  const char* what;
  ComposeCacheEnvironment environment;
  // Empty when nothing should be offered to X11, which is a different result from an empty path.
  std::optional<std::string> folder;
};

// Walks the order of precedence: a set XCOMPOSECACHE or a privileged run ends the search, then an
// absolute cache home wins over the home folder.
TEST(ComposeCache, TheFolderFollowsTheUsersCacheHome) {
  const std::nullopt_t none = std::nullopt;
  const FolderCase cases[] = {
      {"the cache home", {none, "/c", "/h", false}, "/c/qzview/compose"},
      {"no cache home", {none, none, "/h", false}, "/h/.cache/qzview/compose"},
      {"an empty cache home", {none, "", "/h", false}, "/h/.cache/qzview/compose"},
      {"a relative cache home is not one", {none, "rel", "/h", false}, "/h/.cache/qzview/compose"},
      {"the user's own folder is kept", {"/mine", "/c", "/h", false}, none},
      {"an empty XCOMPOSECACHE is the user's too", {"", "/c", "/h", false}, none},
      {"root or set-id: X11 keeps none", {none, "/c", "/h", true}, none},
      {"no home at all", {none, none, none, false}, none},
      {"a relative home", {none, none, "h", false}, none},
  };
  for (const FolderCase& c : cases) EXPECT_EQ(composeCacheFolder(c.environment), c.folder) << c.what;
}

TEST(ComposeCache, MakesOnlyFoldersThatOnlyTheOwnerMayWrite) {
  testing::ScratchDirectory scratch;
  const std::string made = (scratch.path() / "cache/qzview/compose").string();
  ASSERT_TRUE(makeComposeCacheFolder(made));
  // The folders on the way are checked as well as the last one, since each was missing and had to
  // be made with the same mode.
  for (const char* folder : {"cache", "cache/qzview", "cache/qzview/compose"}) {
    struct stat status {};
    ASSERT_EQ(::stat((scratch.path() / folder).c_str(), &status), 0) << folder;
    // The mask drops the file type bits that st_mode also carries, leaving the permissions alone.
    EXPECT_EQ(status.st_mode & 0777, 0700u) << folder;
  }
  EXPECT_TRUE(makeComposeCacheFolder(made)) << "a folder made before";

  const std::string open = (scratch.path() / "open").string();
  ASSERT_EQ(::mkdir(open.c_str(), 0700), 0);
  // The umask can take bits away from the mode given to mkdir but not from chmod, so only this
  // call makes the folder writable by others for certain.
  ASSERT_EQ(::chmod(open.c_str(), 0777), 0);
  EXPECT_FALSE(makeComposeCacheFolder(open)) << "a folder others may write";

  const std::string file = (scratch.path() / "file").string();
  // A failed creat returns -1, which close refuses, so this one check covers both calls.
  ASSERT_EQ(::close(::creat(file.c_str(), 0600)), 0);
  // The file is this user's own and closed to others, so only its not being a folder can cause the
  // refusal.
  EXPECT_FALSE(makeComposeCacheFolder(file)) << "a file in the folder's place";
  EXPECT_FALSE(makeComposeCacheFolder(file + "/below")) << "below a file";
  EXPECT_FALSE(makeComposeCacheFolder("relative/folder"));
}

}  // namespace
}  // namespace qz
