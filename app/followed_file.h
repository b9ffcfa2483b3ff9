// The watch of the file the viewer shows (--watch). A thread of its own waits
// for the file to change and reads it again, or runs it through nec2c: one run
// at a time, none queued beyond the next, and a change during a run cancels it
// (nec2c is stopped and its scratch folder removed) to run again once the file
// is quiet. What it finds waits for the command loop, which takes it when it
// next looks; the keyboard is woken for it. Running the file off the command
// loop's thread keeps the window answering every key meanwhile, with no
// command run from inside another; the thread touches none of the program's
// state, only the values it makes.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/watched_runs.h"
#include "platform/files/file_watch.h"

namespace qz {

struct WatchNews {
  enum class Kind { Running, Read, Failed, Gone };
  Kind kind;
  std::string reason;  // why it failed
  WatchedFile file;    // what it read
};

// Reads the file at `path` again: runs a deck (stopped when keepGoing says
// false: RunCancelled), reads a nec2c output, a plot file or a maker's pattern
// file. Throws
// nec::ConversionError or UnreadablePlotFile with the reason it cannot be shown.
using WatchedFileReader = std::function<WatchedFile(const std::string& path, const std::function<bool()>& keepGoing)>;

// The reader of the viewer's files: NEC sources by their name, run at `stepDeg`.
WatchedFileReader viewerFileReader(const GainUnit& unit, int stepDeg);

class FollowedFile {
 public:
  // Watches `path` from now on, so that a change while the first picture is
  // made is not missed; nothing is read until start().
  FollowedFile(std::string path, WatchedFileReader read);
  // Stops the thread: a run under way is cancelled, its scratch folder gone.
  ~FollowedFile();
  FollowedFile(const FollowedFile&) = delete;
  FollowedFile& operator=(const FollowedFile&) = delete;

  // Starts the thread on the file the first picture was made from (the path
  // given, or the one its name was found as); `wake` is called, from the
  // thread, each time news waits.
  void start(const std::string& openedPath, std::function<void()> wake);
  const std::string& path() const { return changes_->path(); }

  // The news since the last call, oldest first.
  std::vector<WatchNews> takeNews();

 private:
  void watchFile();
  void tell(WatchNews news);

  std::unique_ptr<ChangeWatch> changes_;
  WatchedFileReader read_;
  std::function<void()> wake_;
  std::mutex newsLock_;
  std::vector<WatchNews> news_;
  std::thread thread_;
};

}  // namespace qz
