// --watch in the viewer, an addition: the file shown is read or run again each
// time it is saved, and each new run is drawn in the view of the last (app/
// watched_runs.h), the last one beside it as the before. While a run is under
// way the picture stays and the window's title says "running"; a change that
// cannot be shown keeps the last good picture and says why in the title and on
// standard error. Key K keeps the present run as the before. A and C, which
// load another file, end the watch.
#include <iostream>

#include "app/band_source.h"
#include "app/geometry_commands.h"
#include "app/nec_commands.h"
#include "app/nec_report.h"
#include "app/program.h"
#include "platform/text/shown_text.h"

namespace qz {
namespace {

constexpr const char* goneReason = "the file is gone; the last picture stays until it comes back";

}  // namespace

void Program::prepareWatch() {
  if (!environment_.watch) return;
  watch_ =
      std::make_unique<FollowedFile>(environment_.commandLine, viewerFileReader(state_.unit, environment_.nec.stepDeg));
}

void Program::startWatch() {
  if (!watch_) return;
  const std::string& opened = state_.selection.openedPath;
  watch_->start(opened.empty() ? watch_->path() : opened, [this] { keyboard_.wakeWaiting(); });
}

void Program::serveWatch() {
  using Kind = WatchNews::Kind;
  for (WatchNews& news : watch_->takeNews()) {
    switch (news.kind) {
      case Kind::Running: tellWatchStatus("running"); break;
      case Kind::Read: showWatchedFile(std::move(news.file)); break;
      case Kind::Failed: watchFailed(news.reason); break;
      case Kind::Gone: watchFailed(goneReason); break;
    }
    if (ending_) return;
  }
}

void Program::showWatchedFile(WatchedFile file) {
  AntennaPages& pages = state_.pages;
  Antenna run;
  try {
    run = watchedAntenna(std::move(file), pages.antennas[watchedRuns_.presentSlot], state_.unit);
  } catch (const nec::ConversionError& error) {
    watchFailed(error.what());
    return;
  }
  // What the new run's deck and model break, as at start.
  if (const nec::NecSource* source = necSourceOf(run)) {
    tellDeckWarnings(watch_->path(), source->run, std::cerr);
    reportModelWarnings(std::cerr, watch_->path(), *source);
  }
  PatternScreen screen = patternScreen();
  showWatchedRun(screen, watchedRuns_, std::move(run), [this] { showFiguresBox(); });
  // A page of the run that stood over its pattern page stands again, for the new run.
  if (bandShown_) {
    bandShown_ = bandPageOf(pages.shown(), environment_.lineImpedanceOhm).has_value();
    if (bandShown_) drawBand();
  }
  if (state_.geometry.shown) {
    const nec::NecSource* source = necSourceOf(pages.shown());
    state_.geometry.shown = source != nullptr;
    if (source != nullptr) {
      state_.geometry.frequency = source->view.frequency;
      drawGeometry(screen, state_.geometry);
    }
  }
  showCursorLayers();
  tellWatchStatus("");
}

void Program::watchFailed(const std::string& reason) {
  std::cerr << "qzview: " << escapedText(necFailureText(watch_->path(), reason)) << std::endl;
  tellWatchStatus(reason);
}

// The title says what the watch said last, after "before kept" while K holds
// the before.
void Program::tellWatchStatus(std::string status) {
  watchStatus_ = std::move(status);
  std::string shown = watchedRuns_.keepBefore ? "before kept" : "";
  if (!watchStatus_.empty()) shown += (shown.empty() ? "" : "; ") + watchStatus_;
  presentation_.watchStatusChanged(escapedText(shown));
}

void Program::endWatch() {
  if (!watch_) return;
  watch_.reset();
  watchedRuns_ = {};
  tellWatchStatus("");
}

// Key K, with --watch in a mode of two pages.
void Program::commandKeepBefore(const std::string&) {
  toggleKeptBefore(watchedRuns_);
  tellWatchStatus(watchStatus_);
}

}  // namespace qz
