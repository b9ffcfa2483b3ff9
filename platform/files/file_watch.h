// Following one file as it is saved. FileWatch sees the changes through inotify
// on the folder that holds it, so that an editor that writes a new file and
// renames it over the old one is seen as well as one that writes in place (and,
// through a watch of the file itself, the file a symbolic link leads to). When
// the folder goes, it is looked for again every quarter of a second and taken
// up when it comes back. ChangeWatch joins the writes of one save: a change
// counts once the file has been quiet for a while.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>

namespace qz {

class FileWatch {
 public:
  // Throws HostError when the system gives no watch (too many of them, a
  // folder that may not be read).
  explicit FileWatch(std::string path);
  ~FileWatch();
  FileWatch(const FileWatch&) = delete;
  FileWatch& operator=(const FileWatch&) = delete;

  // Waits until the file may have changed (an event named it, its folder went or
  // came back), at most `limit` (without one, as long as it takes), or until
  // `wakeDescriptor` (when not -1) can be read. True when it may have changed.
  bool waitForChange(std::optional<std::chrono::milliseconds> limit, int wakeDescriptor = -1);

  const std::string& path() const { return path_; }

 private:
  bool readEvents();
  bool watchFolder();
  void watchFileItself();

  std::string path_;
  std::string folder_;
  std::string leaf_;
  int inotify_ = -1;
  int folderWatch_ = -1;  // -1 while the folder is missing
  int fileWatch_ = -1;    // of the file the path leads to, while there is one
  dev_t fileDevice_ = 0;
  ino_t fileInode_ = 0;
};

// The quiet time that joins the writes of one save.
inline constexpr std::chrono::milliseconds saveQuietTime{100};

class ChangeWatch {
 public:
  explicit ChangeWatch(std::string path, std::chrono::milliseconds quietTime = saveQuietTime);
  ~ChangeWatch();
  ChangeWatch(const ChangeWatch&) = delete;
  ChangeWatch& operator=(const ChangeWatch&) = delete;

  // What a change came to once the file was quiet: a file to read again (or
  // something else in its place, which the reading refuses), or none there.
  enum class Turn { Changed, Gone, Stopped };

  // Waits for the next change followed by the quiet time; Gone is not told
  // twice in a row. Stopped once stop() was called.
  Turn next();
  // For a run in progress: false as soon as the file has changed since next()
  // returned (the change then waits for the next call of next()), or stop() was
  // called. Never waits.
  bool unchanged();
  // Ends next() and unchanged() from any thread.
  void stop();

  const std::string& path() const { return files_.path(); }

 private:
  using Clock = std::chrono::steady_clock;
  void noteChanges(std::optional<std::chrono::milliseconds> limit);

  FileWatch files_;
  std::chrono::milliseconds quietTime_;
  int wakeDescriptor_ = -1;
  std::atomic<bool> stopped_{false};
  bool pending_ = false;  // a change seen, waiting for the quiet time
  Clock::time_point lastChange_;
  bool toldGone_ = false;
};

}  // namespace qz
