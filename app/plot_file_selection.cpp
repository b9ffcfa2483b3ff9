#include "app/plot_file_selection.h"

#include <filesystem>
#include <optional>

#include "app/named_plot_file.h"
#include "app/title_banner.h"
#include "display/pattern_screen.h"
#include "patternfiles/msi_file.h"
#include "platform/files/file_input.h"
#include "platform/files/plot_directory.h"
#include "platform/machine/line_input.h"
#include "plotdata/plot_file_loader.h"

namespace qz {
namespace {

constexpr std::size_t cellNameWidth = 8;

// The bytes of the plot file a name stands for, and the file it was found as;
// nothing when it is not found, is not a regular file or cannot be read.
// Opening never waits.
std::optional<std::string> openPlotFile(const std::string& path, std::string& foundPath) {
  const auto found = findPlotFile(path);
  if (!found) return std::nullopt;
  try {
    foundPath = *found;
    return readFilePrefix(*found, plotFileReadLimit);
  } catch (const FileReadError&) {
    return std::nullopt;
  }
}

void showListings(const PlotFileSelection& selection, EmulatedDisplay& display) {
  listPlotFiles(display, "Plot files in the current directory:", ".");
  if (!selection.plotDirectory.empty()) {
    listPlotFiles(display, "Plot files in directory " + selection.plotDirectory + ":", selection.plotDirectory);
  }
}

// The NEC or pattern file an answer names, found as plot files are: as given,
// without regard to case, then in the plot-file directory; its extension is kept.
std::optional<std::string> findNamedFile(PlotFileSelection& selection) {
  selection.plotName = selection.plotAnswer;
  if (auto found = findFileIgnoringCase(selection.plotName)) return found;
  if (selection.plotDirectory.empty()) return std::nullopt;
  selection.plotName = selection.plotDirectory + "/" + selection.plotAnswer;
  return findFileIgnoringCase(selection.plotName);
}

// A message of a line at most, where "File not found" stands.
void printReason(EmulatedDisplay& display, std::string reason) {
  constexpr std::size_t widest = 79;
  if (reason.size() > widest) reason = reason.substr(0, widest - 3) + "...";
  display.printLine(reason);
}

// Opens a NEC source and makes its first plot; while nec2c runs, its progress
// stands on the line where the loader's messages do. Nothing when it cannot be
// shown (the line then says why) or its run was cancelled.
std::optional<LoadedAntenna> loadNecSource(const std::string& path, const nec::NecViewRequest& request,
                                           SelectionScreen& screen, std::string& refusal) {
  EmulatedDisplay& display = screen.display;
  const int row = display.cursorRow();
  bool shown = false;
  const auto clearLine = [&] {
    if (!shown) return;
    display.locate(row, 1);
    display.print(std::string(79, ' '));
    display.locate(row, 1);
    shown = false;
  };
  const nec::NecRunWatch watch = [&](const std::string& progress, long elapsedMs) {
    display.locate(row, 1);
    std::string line = progress.substr(0, 79);
    line.resize(79, ' ');
    display.print(line);
    display.locate(row, 1);
    shown = true;
    return !screen.necWatch || screen.necWatch(progress, elapsedMs);
  };
  try {
    std::shared_ptr<nec::NecSource> source = nec::openNecSource(path, request, watch);
    AntennaPlot plot = nec::necPlot(*source, screen.unit);
    clearLine();
    if (screen.necOpened) screen.necOpened(path, *source);
    return LoadedAntenna{std::move(plot), std::move(source)};
  } catch (const nec::RunCancelled&) {
    clearLine();
    return std::nullopt;
  } catch (const nec::ConversionError& error) {
    clearLine();
    refusal = error.what();
    printReason(display, error.what());
    display.lineEnd();
    return std::nullopt;
  }
}

// A maker's pattern file: its plot, or nothing when it cannot be read (the
// line then says why).
std::optional<LoadedAntenna> loadPatternFile(const std::string& path, SelectionScreen& screen, std::string& refusal) {
  try {
    const patternfiles::MsiFile file = readPatternFile(path);
    return LoadedAntenna{patternFilePlot(file, screen.unit), nullptr};
  } catch (const UnreadablePlotFile& error) {
    refusal = error.withCause();
    printReason(screen.display, refusal);
    screen.display.lineEnd();
    return std::nullopt;
  }
}

// A file known by its name: a NEC source or a maker's pattern file.
enum class NamedKind { Nec, PatternFile };

std::optional<NamedKind> namedKindOf(const std::string& answer) {
  if (nec::isNecName(answer)) return NamedKind::Nec;
  if (patternfiles::hasMsiName(answer)) return NamedKind::PatternFile;
  return std::nullopt;
}

// Opens the file an answer names by its kind; nothing when it is not found
// ("File not found") or cannot be shown (the line says why). A NEC source's
// view asked for on the command line was its file's only.
std::optional<LoadedAntenna> loadNamedFile(NamedKind kind, PlotFileSelection& selection, SelectionScreen& screen,
                                           nec::NecViewRequest& necRequest) {
  const std::optional<std::string> found = findNamedFile(selection);
  if (!found) {
    selection.missingFile = selection.plotAnswer;
    selection.refusal.clear();
    screen.display.printLine("File not found");
    screen.display.lineEnd();
    return std::nullopt;
  }
  if (screen.fileOpened) screen.fileOpened(selection.plotName);
  std::string refusal;
  std::optional<LoadedAntenna> loaded = kind == NamedKind::Nec ? loadNecSource(*found, necRequest, screen, refusal)
                                                               : loadPatternFile(*found, screen, refusal);
  if (loaded) {
    selection.missingFile.clear();
    selection.openedPath = *found;
    return loaded;
  }
  if (!refusal.empty()) {
    selection.missingFile = selection.plotAnswer;
    selection.refusal = refusal;
  }
  if (kind == NamedKind::Nec) {
    necRequest = nec::NecViewRequest{};
    necRequest.stepDeg = screen.necRequest.stepDeg;
    necRequest.jobs = screen.necRequest.jobs;
  }
  return std::nullopt;
}

// The plot of a plot file's bytes, or of a maker's pattern file that standard
// input holds.
std::optional<LoadedAntenna> loadedBytes(const std::string& bytes, bool fromStandardInput, SelectionScreen& screen,
                                         std::string& refusal) {
  if (!fromStandardInput || !patternfiles::looksLikeMsiFile(bytes)) {
    return LoadedAntenna{loadPlotFile(std::string_view(bytes), screen.unit), nullptr};
  }
  try {
    if (bytes.size() > patternfiles::largestMsiFileBytes) throw UnreadablePlotFile("the file is larger than 1 MiB");
    return LoadedAntenna{patternFilePlot(patternfiles::parseMsiFile(bytes), screen.unit), nullptr};
  } catch (const patternfiles::MsiFileError& error) {
    refusal = error.what();
  } catch (const UnreadablePlotFile& error) {
    refusal = error.what();
  }
  printReason(screen.display, refusal);
  screen.display.lineEnd();
  return std::nullopt;
}

// How messages name the plot file read from standard input.
constexpr const char* standardInputName = "standard input";

// The plot file on standard input ("-" on the command line), read to its end
// within the plot file's bound; nothing when it cannot be read, with why.
std::optional<std::string> readStandardInputPlot(std::string& refusal) {
  try {
    return readWholeFile("-", plotFileReadLimit, StandardInput::ForDash);
  } catch (const FileReadError& error) {
    refusal = error.message();
    return std::nullopt;
  }
}

// Steps from the prompt on: asks until a file opens, then loads it.
OrNoMoreKeys<LoadedAntenna> promptAndLoad(PlotFileSelection& selection, SelectionScreen& screen, bool askFirst) {
  EmulatedDisplay& display = screen.display;
  bool ask = askFirst;
  nec::NecViewRequest necRequest = screen.necRequest;
  for (;;) {
    if (ask) {
      display.print("Enter plot filename: ");
      const OrNoMoreKeys<std::string> typed = readTypedLine(display, screen.keyboard);
      if (const NoMoreKeys* end = std::get_if<NoMoreKeys>(&typed)) return *end;
      std::optional<std::string> item = answerItem(std::get<std::string>(typed));
      if (!item) {
        display.printLine(redoFromStart);
        continue;
      }
      selection.plotAnswer = *item;
      if (selection.plotAnswer.empty()) {
        clearPage(display);
        showListings(selection, display);
        display.lineEnd();
        continue;
      }
    }
    const bool fromStandardInput = !ask && selection.dashReadsStandardInput && selection.plotAnswer == "-";
    ask = true;
    const std::optional<NamedKind> kind = fromStandardInput ? std::nullopt : namedKindOf(selection.plotAnswer);
    if (kind) {
      std::optional<LoadedAntenna> loaded = loadNamedFile(*kind, selection, screen, necRequest);
      if (loaded) return std::move(*loaded);
      continue;
    }
    std::optional<std::string> file;
    std::string refusal;
    std::string foundPath;
    if (fromStandardInput) {
      selection.plotName = selection.plotAnswer;  // "-"
      file = readStandardInputPlot(refusal);
    } else {
      selection.plotName = plotFileName(selection.plotAnswer);
      file = openPlotFile(selection.plotName, foundPath);
    }
    if (!file && !fromStandardInput && !selection.plotDirectory.empty()) {
      selection.plotName = selection.plotDirectory + "/" + selection.plotName;
      file = openPlotFile(selection.plotName, foundPath);
    }
    if (file) {
      selection.missingFile.clear();
      selection.openedPath = foundPath;
      if (screen.fileOpened) screen.fileOpened(selection.plotName);
      std::optional<LoadedAntenna> loaded = loadedBytes(*file, fromStandardInput, screen, refusal);
      if (loaded) return std::move(*loaded);
      selection.missingFile = standardInputName;
      selection.refusal = refusal;
      continue;
    }
    selection.missingFile = fromStandardInput ? std::string(standardInputName) : plotFileName(selection.plotAnswer);
    selection.refusal = refusal;
    display.printLine("File not found");
    display.lineEnd();
  }
}

}  // namespace

std::optional<std::string> answerItem(const std::string& typed) {
  std::size_t first = typed.find_first_not_of(" \t");
  if (first == std::string::npos) return std::string();
  if (typed.find(',', first) != std::string::npos) return std::nullopt;
  std::string item = typed.substr(first);
  item.erase(item.find_last_not_of(' ') + 1);
  return item;
}

std::string plotFileName(const std::string& answer) {
  const std::size_t slash = answer.rfind('/');
  const std::size_t leafStart = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t dot = answer.find('.', leafStart);
  return answer.substr(0, dot) + ".plt";
}

void listPlotFiles(EmulatedDisplay& display, const std::string& listingTitle, const std::string& directory) {
  display.lineEnd();
  display.printLine(listingTitle);
  display.lineEnd();
  std::vector<std::string> names;
  try {
    names = plotFileBaseNames(directory);
  } catch (const std::filesystem::filesystem_error&) {
    return;  // an unreadable directory lists nothing more
  }
  for (std::string name : names) {
    name.resize(cellNameWidth, ' ');
    display.print("  " + name);
  }
  display.lineEnd();
}

OrNoMoreKeys<LoadedAntenna> selectPlotFile(PlotFileSelection& selection, const std::string& commandLine,
                                           SelectionScreen& screen) {
  if (!commandLine.empty()) {
    selection.plotAnswer = commandLine;
    return promptAndLoad(selection, screen, false);
  }
  screen.colours.selectPlainColour();
  for (const std::string& line : titleBannerLines()) screen.display.printLine(line);
  showListings(selection, screen.display);
  screen.display.lineEnd();
  return promptAndLoad(selection, screen, true);
}

OrNoMoreKeys<LoadedAntenna> askPlotFile(PlotFileSelection& selection, SelectionScreen& screen) {
  SelectionScreen later = screen;
  later.necRequest = nec::NecViewRequest{};
  later.necRequest.stepDeg = screen.necRequest.stepDeg;
  later.necRequest.jobs = screen.necRequest.jobs;
  return promptAndLoad(selection, later, true);
}

}  // namespace qz
