// --watch in the viewer: the file followed as it is saved, each new run drawn
// in the view of the last and compared with the run before it, key K, the
// modes of one page, and what a change that cannot be shown leaves.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "app/tests/nec_output_maker.h"
#include "app/tests/program_fixture.h"
#include "app/watched_runs.h"

namespace qz {
namespace {

namespace fs = std::filesystem;

// One step of a run: a save of the watched file (if any), done once the
// program has taken it (its watch has come to `awaited`: "" when the change is
// shown, else why not), then the step's keys.
struct WatchStep {
  std::function<void()> save;
  std::string awaited;
  std::string keys;
};

// Keys for the steps, one after the other; after the last, Esc.
class StepKeyboard : public Keyboard {
 public:
  StepKeyboard(std::vector<WatchStep> steps, ProgramRun& run) : steps_(std::move(steps)), run_(run) {}

  std::string pollKey() override {
    while (step_ < steps_.size()) {
      const WatchStep& step = steps_[step_];
      if (step.save && !saved_) {
        step.save();
        saved_ = true;
        statusesBefore_ = run_.presentation.watchStatuses.size();
        deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(30);
      }
      if (step.save && !taken_) {
        taken_ = taken(step);
        if (!taken_ && std::chrono::steady_clock::now() < deadline_) return {};
      }
      if (step.save && !taken_) {
        std::string said;
        for (const std::string& status : run_.presentation.watchStatuses) said += " \"" + status + "\"";
        ADD_FAILURE() << "step " << step_ + 1 << ": the watch never came to \"" << step.awaited << "\"; it said"
                      << said;
        step_ = steps_.size();
        break;
      }
      if (std::optional<std::string> key = nextKey()) return *key;
      ++step_;
      saved_ = false;
      taken_ = false;
      token_ = 0;
    }
    exhausted_ = true;
    return std::string(1, keys::escape);
  }
  OrNoMoreKeys<std::string> waitKey() override {
    if (step_ < steps_.size()) {
      if (std::optional<std::string> key = nextKey()) return *key;
    }
    return NoMoreKeys{EndReason::ScriptEnded};
  }
  bool exhausted() const override { return exhausted_; }
  void waitForInput() override {
    std::unique_lock<std::mutex> lock(lock_);
    woken_.wait_for(lock, std::chrono::milliseconds(10), [this] { return wakes_ > 0; });
    wakes_ = 0;
  }
  void wakeWaiting() override {
    const std::lock_guard<std::mutex> lock(lock_);
    ++wakes_;
    woken_.notify_one();
  }

 private:
  bool taken(const WatchStep& step) const {
    const std::vector<std::string>& statuses = run_.presentation.watchStatuses;
    return statuses.size() > statusesBefore_ && statuses.back() == step.awaited;
  }
  std::optional<std::string> nextKey() {
    if (tokens_.empty() || token_ == 0) tokens_ = parseKeyScript(steps_[step_].keys);
    while (token_ < tokens_.size()) {
      const ScriptToken& token = tokens_[token_++];
      if (token.kind == ScriptToken::Kind::Snap) {
        run_.snap();
        continue;
      }
      return token.key;
    }
    return std::nullopt;
  }

  std::vector<WatchStep> steps_;
  ProgramRun& run_;
  std::size_t step_ = 0;
  bool saved_ = false;
  bool taken_ = false;
  std::size_t statusesBefore_ = 0;
  std::chrono::steady_clock::time_point deadline_;
  std::vector<ScriptToken> tokens_;
  std::size_t token_ = 0;
  bool exhausted_ = false;
  std::mutex lock_;
  std::condition_variable woken_;
  int wakes_ = 0;
};

const std::string dipole = plotFileText("Dipole", "FREE SPACE", 215, 360, 215, 360, [](int j) { return j % 90; });
const std::string yagi = plotFileText("Yagi", "REAL GROUND", 812, 360, 900, 181, [](int j) { return (j * 7) % 400; });
const std::string quad = plotFileText("Quad", "FREE SPACE", 700, 360, 650, 360, [](int j) { return (j * 3) % 300; });
const std::string loop = plotFileText("Loop", "FREE SPACE", 300, 360, 300, 360, [](int j) { return (j * 5) % 200; });

class WatchedViewer : public ::testing::Test {
 protected:
  // A save as an editor that writes a new file and renames it over the old one.
  std::function<void()> save(const std::string& name, const std::string& text) {
    return [this, name, text] {
      run.writeFile(name + ".new", text);
      fs::rename(run.directory / (name + ".new"), run.directory / name);
    };
  }
  int watchRun(const std::string& file, std::vector<WatchStep> steps, Adapter adapter = Adapter::Ega) {
    run.watch = true;
    return run.runWith(std::make_unique<StepKeyboard>(std::move(steps), run), file, adapter);
  }
  const RenderedFrame& snap(std::size_t i) const { return run.presentation.snapFrames.at(i); }
  ProgramRun run;
};

// The run before and the new one compare as two loaded antennas do, the before
// titled so: the same pictures as the comparison of key C, pixel for pixel, and
// the same readouts of the cursor.
TEST_F(WatchedViewer, TheRunBeforeIsTheComparisonAntenna) {
  const std::string keysAfter = "{Snap} {Snap}n{Snap}o{Snap} {Snap}{Right}{Snap}m{Snap}{Enter}{Snap}";
  RecordingPresentation loaded;
  {
    // In a folder of its own, which it leaves when it goes.
    ProgramRun comparison;
    std::string before = dipole;
    before.replace(0, std::string("Dipole").size(), "before: Dipole");
    comparison.writeFile("before.plt", before);
    comparison.writeFile("yagi.plt", yagi);
    ASSERT_EQ(comparison.run("pY30{Enter}Cyagi{Enter}" + keysAfter, "before"), 0);
    loaded = comparison.presentation;
  }
  run.writeFile("model.plt", dipole);
  ASSERT_EQ(watchRun("model", {{nullptr, "", "pY30{Enter}"}, {save("model.plt", yagi), "", keysAfter}}), 0);
  ASSERT_EQ(run.presentation.snapFrames.size(), loaded.snapFrames.size());
  for (std::size_t i = 0; i < loaded.snapFrames.size(); ++i) {
    EXPECT_EQ(snap(i).pixels, loaded.snapFrames[i].pixels) << "picture " << i + 1;
    EXPECT_EQ(run.presentation.snapTexts[i], loaded.snapTexts[i]) << "picture " << i + 1;
  }
  EXPECT_EQ(run.presentation.readouts, loaded.readouts);
  EXPECT_EQ(run.state().pages.first().plot.title, "before: Dipole");
  EXPECT_EQ(run.state().pages.second().plot.title, "Yagi");
  EXPECT_EQ(run.presentation.watchStatuses, (std::vector<std::string>{"running", ""}));
}

TEST_F(WatchedViewer, TheNewRunKeepsTheViewTheCursorAndTheFiguresBox) {
  run.writeFile("model.plt", dipole);
  std::vector<std::string> readoutsBefore;
  const auto saveQuad = [&, saveIt = save("model.plt", quad)] {
    readoutsBefore = run.presentation.readouts;
    saveIt();
  };
  ASSERT_EQ(watchRun("model.plt", {{nullptr, "", "pl{Enter}{Right}{Right}m{Snap}"}, {saveQuad, "", "{Snap}"}}), 0);
  ASSERT_FALSE(readoutsBefore.empty());
  ASSERT_GT(run.presentation.readouts.size(), readoutsBefore.size()) << "the readout of the new run";
  EXPECT_NE(run.presentation.readouts.back(), readoutsBefore.back());
  EXPECT_FALSE(run.presentation.readouts.back().empty());
  const Antenna& shown = run.state().pages.shown();
  EXPECT_EQ(shown.plot.title, "Quad");
  EXPECT_EQ(run.state().view.plotKind, PlotKind::Rectangular);
  EXPECT_EQ(run.state().view.cut, PatternCut::Elevation);
  EXPECT_TRUE(shown.figuresBoxShown);
  EXPECT_EQ(shown.cursor.angleDeg, run.state().pages.other().cursor.angleDeg);
  EXPECT_TRUE(shown.cursor.angleDeg.has_value());
  // The box stands again, with the new run's figures beside those of the run before.
  EXPECT_NE(run.snapRow(0, 3).find("Elevation cut  "), std::string::npos);
  EXPECT_NE(run.snapRow(1, 3).find("Elevation cut     Shown   Other    Diff"), std::string::npos);
  EXPECT_NE(run.snapRow(1, 4).find("Peak, dBd          4.35    0.00    4.35"), std::string::npos);
}

TEST_F(WatchedViewer, KKeepsTheBeforeUntilPressedAgain) {
  run.writeFile("model.plt", dipole);
  const auto titles = [this] {
    return run.state().pages.shown().plot.title + " | " + run.state().pages.other().plot.title;
  };
  std::vector<std::string> seen;
  const auto look = [&](const std::function<void()>& save) {
    return [&seen, &titles, save] {
      if (seen.size() < 5) seen.push_back(titles());
      save();
    };
  };
  ASSERT_EQ(watchRun("model.plt", {{save("model.plt", yagi), "", "k"},
                                   {look(save("model.plt", quad)), "before kept", ""},
                                   {look(save("model.plt", loop)), "before kept", "k"},
                                   {look(save("model.plt", dipole)), "", ""}}),
            0);
  seen.push_back(titles());
  EXPECT_EQ(seen, (std::vector<std::string>{"Yagi | before: Dipole", "Quad | before: Yagi", "Loop | before: Yagi",
                                            "Dipole | before: Loop"}));
}

TEST_F(WatchedViewer, OnePageModesReplaceTheRunAndHaveNoK) {
  run.writeFile("model.plt", dipole);
  ASSERT_EQ(watchRun("model.plt", {{save("model.plt", yagi), "", "k{Snap}"}}, Adapter::Cga), 0);
  EXPECT_FALSE(run.state().pages.comparisonMode);
  EXPECT_EQ(run.state().pages.shown().plot.title, "Yagi");
  EXPECT_NE(run.snapRow(0, 1).find("Yagi"), std::string::npos);
  EXPECT_NE(run.presentation.snapTexts[0].find("Help F1"), std::string::npos);
}

TEST_F(WatchedViewer, WithoutWatchKIsAKeyWithoutMeaning) {
  run.writeFile("model.plt", dipole);
  ASSERT_EQ(run.run("k{Snap}", "model"), 0);
  EXPECT_EQ(run.snapRow(0, 13).substr(0, 8), " Help F1");
  EXPECT_TRUE(run.presentation.watchStatuses.empty());
}

// A change that cannot be shown, and a file that goes, leave the last good
// picture and say why; the next good save shows again.
TEST_F(WatchedViewer, WhatCannotBeShownKeepsTheLastPicture) {
  run.writeFile("model.plt", dipole);
  const fs::path model = run.directory / "model.plt";
  ASSERT_EQ(
      watchRun(
          "model.plt",
          {{save("model.plt", yagi), "", "{Snap}"},
           {save("model.plt", "Damaged\r\nFREE SPACE\r\n14.2\r\n0\r\n1.0\r\n999\r\n"), "Error in plot file", "{Snap}"},
           {[&] { fs::remove(model); }, "the file is gone; the last picture stays until it comes back", "{Snap}"},
           {[&] { fs::create_directory(model); }, "File not found (is a directory)", "{Snap}"},
           {[&] {
              fs::remove(model);
              run.writeFile("model.plt", quad);
            },
            "", "{Snap}"}}),
      0);
  for (std::size_t i = 1; i <= 3; ++i) EXPECT_EQ(snap(i).pixels, snap(0).pixels) << "picture " << i + 1;
  EXPECT_EQ(run.state().pages.shown().plot.title, "Quad");
  EXPECT_EQ(run.state().pages.other().plot.title, "before: Yagi") << "the failed saves are no runs";
}

TEST_F(WatchedViewer, AnotherFileEndsTheWatch) {
  run.writeFile("model.plt", dipole);
  run.writeFile("other.plt", loop);
  ASSERT_EQ(watchRun("model.plt", {{save("model.plt", yagi), "", "aother{Enter}"}}), 0);
  EXPECT_EQ(run.presentation.watchStatuses.back(), "");
  EXPECT_EQ(run.state().pages.shown().plot.title, "Loop");
  EXPECT_FALSE(run.state().pages.comparisonMode);
}

// A NEC source: the new run at the frequency nearest to the one shown, with the
// cut angle and the polarisation shown.
TEST_F(WatchedViewer, ANecRunKeepsFrequencyCutAngleAndPolarisation) {
  using testing::syntheticOutput;
  run.writeFile("beam.out", syntheticOutput({{"14.000", 0}, {"14.150", 30}, {"14.300", 60}}));
  ASSERT_EQ(watchRun("beam.out", {{nullptr, "", "{PgDn}v{Up}"},
                                  {save("beam.out", syntheticOutput({{"14.140", 90}, {"14.400", 120}})), "", ""}}),
            0);
  const auto* before = dynamic_cast<const nec::NecSource*>(run.state().pages.other().source.get());
  const auto* after = dynamic_cast<const nec::NecSource*>(run.state().pages.shown().source.get());
  ASSERT_TRUE(before && after);
  EXPECT_DOUBLE_EQ(after->frequencyMhz(), 14.14);
  EXPECT_EQ(after->view.polarization, before->view.polarization);
  EXPECT_NE(after->view.polarization, nec::Polarization::Total);
  ASSERT_TRUE(before->view.shownElevationDeg && before->view.shownAzimuthDeg);
  EXPECT_EQ(after->view.shownElevationDeg, before->view.shownElevationDeg);
  EXPECT_EQ(after->view.shownAzimuthDeg, before->view.shownAzimuthDeg);
  EXPECT_EQ(before->title.substr(0, 8), beforePrefix) << "the plots its source makes again keep the title";
}

TEST(WatchedRunsFrequency, NearestIndex) {
  struct Case {
    std::vector<double> frequencies;
    double wanted;
    std::size_t nearest;
  };
  const Case cases[] = {{{14.0}, 7.0, 0},
                        {{14.0, 14.15, 14.3}, 14.2, 1},
                        {{14.0, 14.15, 14.3}, 99, 2},
                        {{14.0, 14.2}, 14.1, 0},  // a tie: the first
                        {{3.5, 7.0, 14.0}, 6.0, 1}};
  for (const Case& c : cases) EXPECT_EQ(nearestFrequencyIndex(c.frequencies, c.wanted), c.nearest) << c.wanted;
}

}  // namespace
}  // namespace qz
