// --watch: from a save of the watched file to its new picture in memory, the
// quiet time that joins the writes of one save left out (it adds its 100 ms
// by design): the save (a new file renamed over the old one), its change seen,
// the file read again (a plot file; a deck run through nec2c), and the new run
// drawn on its page with the run before on the other.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/followed_file.h"
#include "app/watched_runs.h"
#include "display/tests/display_fixture.h"
#include "platform/files/file_watch.h"
#include "testsupport/plot_file_builder.h"

namespace qz {
namespace {

namespace fs = std::filesystem;

// A plot file of 360 points in both cuts, its points shifted by `shift`.
std::string plotText(int shift) {
  return testing::plotFileText("Watched beam", "FREE SPACE", 812, 360, 550, 360,
                               [shift](int j) { return (j * 7 + shift) % 900; });
}

std::string deckText(int heightDm) {
  const std::string height = std::to_string(heightDm / 10) + "." + std::to_string(heightDm % 10);
  return "CM Watched dipole\nCE\nGW 1 21 0 -5.2 " + height + " 0 5.2 " + height +
         " 0.001\nGE 1\nGN 2 0 0 0 13 0.005\nEX 0 1 11 0 1 0\nFR 0 1 0 0 14.2 0\nEN\n";
}

void saveByRename(const fs::path& path, const std::string& text) {
  const fs::path fresh = path.string() + ".new";
  std::ofstream(fresh, std::ios::binary) << text;
  fs::rename(fresh, path);
}

void saveToPicture(benchmark::State& state, const std::string& name, std::string (*textOf)(int)) {
  if (name.ends_with(".nec") && std::system("command -v nec2c >/dev/null 2>&1") != 0) {
    state.SkipWithError("nec2c is not installed");
    return;
  }
  const fs::path folder = fs::temp_directory_path() / ("qzview-watch-benchmark-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const fs::path path = folder / name;
  saveByRename(path, textOf(100));
  const GainUnit unit;
  const WatchedFileReader read = viewerFileReader(unit, 1);
  DisplayFixture f(DisplayMode::Ega);
  WatchedRuns runs;
  f.pages.first() = watchedAntenna(read(path.string(), [] { return true; }), Antenna{}, unit);
  drawView(f.screen);
  ChangeWatch changes(path.string(), std::chrono::milliseconds(0));
  int save = 0;
  for (auto _ : state) {
    saveByRename(path, textOf(101 + save++ % 50));
    if (changes.next() != ChangeWatch::Turn::Changed) state.SkipWithError("no change seen");
    WatchedFile file = read(path.string(), [&changes] { return changes.unchanged(); });
    showWatchedRun(f.screen, runs, watchedAntenna(std::move(file), f.pages.antennas[runs.presentSlot], unit), [] {});
    benchmark::ClobberMemory();
  }
  std::error_code ignored;
  fs::remove_all(folder, ignored);
}

BENCHMARK_CAPTURE(saveToPicture, plot_file, "watched.plt", plotText)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(saveToPicture, nec_deck, "watched.nec", deckText)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qz
