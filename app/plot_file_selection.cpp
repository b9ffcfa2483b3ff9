#include "app/plot_file_selection.h"

#include <filesystem>
#include <optional>

#include "app/title_banner.h"
#include "display/pattern_screen.h"
#include "platform/host/file_input.h"
#include "platform/host/plot_directory.h"
#include "platform/machine/line_input.h"
#include "plotdata/plot_file_loader.h"

namespace qz {
namespace {

constexpr std::size_t cellNameWidth = 8;

// The bytes of the plot file a name stands for; nothing when it is not found, is
// not a regular file or cannot be read. Opening never waits.
std::optional<std::string> openPlotFile(const std::string& path) {
  const auto found = findPlotFile(path);
  if (!found) return std::nullopt;
  try {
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

// Steps from the prompt on: asks until a file opens, then loads it.
AntennaPlot promptAndLoad(PlotFileSelection& selection, SelectionScreen& screen, bool askFirst) {
  EmulatedDisplay& display = screen.display;
  bool ask = askFirst;
  for (;;) {
    if (ask) {
      display.print("Enter plot filename: ");
      std::optional<std::string> item = answerItem(readTypedLine(display, screen.keyboard));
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
    ask = true;
    selection.plotName = plotFileName(selection.plotAnswer);
    std::optional<std::string> file = openPlotFile(selection.plotName);
    if (!file && !selection.plotDirectory.empty()) {
      selection.plotName = selection.plotDirectory + "/" + selection.plotName;
      file = openPlotFile(selection.plotName);
    }
    if (file) {
      if (screen.fileOpened) screen.fileOpened(selection.plotName);
      return loadPlotFile(std::string_view(*file), screen.unit);
    }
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

AntennaPlot selectPlotFile(PlotFileSelection& selection, const std::string& commandLine, SelectionScreen& screen) {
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

AntennaPlot askPlotFile(PlotFileSelection& selection, SelectionScreen& screen) {
  return promptAndLoad(selection, screen, true);
}

}  // namespace qz
