#include "platform/files/file_watch.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "platform/files/file_output.h"
#include "platform/runtime/host_error.h"

namespace qz {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// How often a folder that went is looked for again.
constexpr milliseconds folderLookInterval{250};

// What is done to a folder's entries: a file written, made, renamed in or out,
// removed or given new permissions; and the folder itself going.
constexpr std::uint32_t folderEvents = IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB | IN_CREATE | IN_DELETE | IN_MOVED_FROM |
                                       IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
constexpr std::uint32_t folderGoneEvents = IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT | IN_IGNORED;
// What is done to the file itself, wherever a link leads.
constexpr std::uint32_t fileEvents = IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF;

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

int pollTimeout(std::optional<Clock::time_point> end, bool folderMissing) {
  milliseconds wait = milliseconds::max();
  if (end) wait = std::max(milliseconds(0), std::chrono::ceil<milliseconds>(*end - Clock::now()));
  if (folderMissing) wait = std::min(wait, folderLookInterval);
  if (wait == milliseconds::max()) return -1;
  return static_cast<int>(std::min<milliseconds::rep>(wait.count(), 1 << 30));
}

}  // namespace

FileWatch::FileWatch(std::string path)
    : path_(std::move(path)), folder_(folderOf(path_)), leaf_(path_.substr(path_.rfind('/') + 1)) {
  inotify_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (inotify_ < 0) throw HostError("cannot watch " + path_ + ": " + std::strerror(errno));
  // A folder that is not there yet is looked for as one that went.
  if (!watchFolder() && errno != ENOENT && errno != ENOTDIR) {
    const int error = errno;
    ::close(inotify_);
    throw HostError("cannot watch the folder " + folder_ + ": " + std::strerror(error));
  }
  watchFileItself();
}

FileWatch::~FileWatch() { ::close(inotify_); }

bool FileWatch::watchFolder() {
  folderWatch_ = ::inotify_add_watch(inotify_, folder_.c_str(), folderEvents);
  return folderWatch_ >= 0;
}

// The watch of the file follows a link, and moves to the file now at the path
// when another has taken its place.
void FileWatch::watchFileItself() {
  struct stat status {};
  const bool there = ::stat(path_.c_str(), &status) == 0;
  if (there && fileWatch_ >= 0 && status.st_dev == fileDevice_ && status.st_ino == fileInode_) return;
  if (fileWatch_ >= 0) ::inotify_rm_watch(inotify_, fileWatch_);
  fileWatch_ = there ? ::inotify_add_watch(inotify_, path_.c_str(), fileEvents | IN_MASK_ADD) : -1;
  // A path that names its folder (a directory in the file's place) has the
  // folder's watch already, which must stay.
  if (fileWatch_ == folderWatch_) fileWatch_ = -1;
  fileDevice_ = there ? status.st_dev : 0;
  fileInode_ = there ? status.st_ino : 0;
}

bool FileWatch::readEvents() {
  alignas(inotify_event) char buffer[16 * 1024];
  bool changed = false;
  for (;;) {
    const ssize_t got = ::read(inotify_, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      if (event->mask & IN_Q_OVERFLOW) {
        changed = true;  // events were lost: any of them may have been the file's
      } else if (event->wd == folderWatch_ && (event->mask & folderGoneEvents)) {
        if (!(event->mask & IN_IGNORED)) ::inotify_rm_watch(inotify_, folderWatch_);
        folderWatch_ = -1;
        changed = true;
      } else if (event->wd == folderWatch_) {
        changed = changed || (event->len > 0 && leaf_ == event->name);
      } else if (event->wd == fileWatch_) {
        // A watch taken off (by the file going, or by this watch) says only that.
        if (event->mask & IN_IGNORED) {
          fileWatch_ = -1;
        } else {
          changed = true;
        }
      }
    }
  }
  return changed;
}

bool FileWatch::waitForChange(std::optional<milliseconds> limit, int wakeDescriptor) {
  const std::optional<Clock::time_point> end =
      limit ? std::optional<Clock::time_point>(Clock::now() + *limit) : std::nullopt;
  bool changed = false;
  for (;;) {
    if (folderWatch_ < 0 && watchFolder()) changed = true;  // the folder came back
    if (changed) break;
    pollfd descriptors[2] = {{inotify_, POLLIN, 0}, {wakeDescriptor, POLLIN, 0}};
    const int ready = ::poll(descriptors, wakeDescriptor >= 0 ? 2 : 1, pollTimeout(end, folderWatch_ < 0));
    if (ready < 0 && errno != EINTR) throw HostError("cannot watch " + path_ + ": " + std::strerror(errno));
    if (ready > 0 && (descriptors[0].revents & POLLIN)) changed = readEvents();
    if (changed) break;
    if (ready > 0 && wakeDescriptor >= 0 && descriptors[1].revents != 0) return false;
    if (end && Clock::now() >= *end) return false;
  }
  watchFileItself();
  return true;
}

ChangeWatch::ChangeWatch(std::string path, milliseconds quietTime) : files_(std::move(path)), quietTime_(quietTime) {
  wakeDescriptor_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (wakeDescriptor_ < 0) throw HostError("cannot watch " + files_.path() + ": " + std::strerror(errno));
}

ChangeWatch::~ChangeWatch() { ::close(wakeDescriptor_); }

void ChangeWatch::noteChanges(std::optional<milliseconds> limit) {
  if (files_.waitForChange(limit, wakeDescriptor_)) {
    pending_ = true;
    lastChange_ = Clock::now();
  }
}

ChangeWatch::Turn ChangeWatch::next() {
  for (;;) {
    if (stopped_) return Turn::Stopped;
    if (!pending_) {
      noteChanges(std::nullopt);
      continue;
    }
    const Clock::time_point quietAt = lastChange_ + quietTime_;
    if (Clock::now() < quietAt) {
      noteChanges(std::chrono::ceil<milliseconds>(quietAt - Clock::now()));
      continue;
    }
    pending_ = false;
    const bool gone = pathKindOf(files_.path()) == PathKind::Missing;
    if (gone && toldGone_) continue;
    toldGone_ = gone;
    return gone ? Turn::Gone : Turn::Changed;
  }
}

bool ChangeWatch::unchanged() {
  if (stopped_) return false;
  noteChanges(milliseconds(0));
  return !pending_ && !stopped_;
}

void ChangeWatch::stop() {
  stopped_ = true;
  const std::uint64_t one = 1;
  // Nothing to do when it fails: the counter is then full, and so readable.
  [[maybe_unused]] const ssize_t written = ::write(wakeDescriptor_, &one, sizeof one);
}

}  // namespace qz
