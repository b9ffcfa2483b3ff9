#include "app/followed_file.h"

#include <utility>

#include "app/named_plot_file.h"
#include "necdata/nec2c_runner.h"

namespace qz {

WatchedFileReader viewerFileReader(const GainUnit& unit, int stepDeg) {
  return [unit, stepDeg](const std::string& path, const std::function<bool()>& keepGoing) {
    if (!nec::isNecName(path)) return WatchedFile{readNamedFile(path, unit).plot, nullptr};
    nec::NecViewRequest request;
    request.stepDeg = stepDeg;
    // The view is the present run's, given where the plot is made.
    return WatchedFile{std::nullopt, nec::openNecSource(path, request, [&keepGoing](const std::string&, long) {
                         return keepGoing();
                       })};
  };
}

FollowedFile::FollowedFile(std::string path, WatchedFileReader read)
    : changes_(std::make_unique<ChangeWatch>(std::move(path))), read_(std::move(read)) {}

FollowedFile::~FollowedFile() {
  changes_->stop();
  if (thread_.joinable()) thread_.join();
}

void FollowedFile::start(const std::string& openedPath, std::function<void()> wake) {
  if (openedPath != changes_->path()) changes_ = std::make_unique<ChangeWatch>(openedPath);
  wake_ = std::move(wake);
  thread_ = std::thread(&FollowedFile::watchFile, this);
}

std::vector<WatchNews> FollowedFile::takeNews() {
  const std::lock_guard<std::mutex> lock(newsLock_);
  return std::exchange(news_, {});
}

void FollowedFile::tell(WatchNews news) {
  {
    const std::lock_guard<std::mutex> lock(newsLock_);
    news_.push_back(std::move(news));
  }
  if (wake_) wake_();
}

void FollowedFile::watchFile() {
  using Kind = WatchNews::Kind;
  try {
    for (;;) {
      const ChangeWatch::Turn turn = changes_->next();
      if (turn == ChangeWatch::Turn::Stopped) return;
      if (turn == ChangeWatch::Turn::Gone) {
        tell({Kind::Gone, {}, {}});
        continue;
      }
      tell({Kind::Running, {}, {}});
      try {
        tell({Kind::Read, {}, read_(changes_->path(), [this] { return changes_->unchanged(); })});
      } catch (const nec::RunCancelled&) {
        // Stopped, or changed again: the next turn runs it anew.
      } catch (const UnreadablePlotFile& failure) {
        tell({Kind::Failed, failure.withCause(), {}});
      } catch (const std::exception& failure) {
        tell({Kind::Failed, failure.what(), {}});
      }
    }
  } catch (const std::exception& failure) {
    // The system no longer watches the file: the picture stays as it is.
    tell({Kind::Failed, std::string("no longer watched: ") + failure.what(), {}});
  }
}

}  // namespace qz
