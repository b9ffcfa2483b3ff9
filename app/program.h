// One run of the program: start-up (mode selection, colours, print-key trap, the
// first plot file), the command loop with its dispatch from the command table
// (app/key_commands.h), the exit and the error trap's fatal message screen.
#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "app/error_trap.h"
#include "app/followed_file.h"
#include "app/key_commands.h"
#include "app/plot_file_selection.h"
#include "app/program_state.h"
#include "display/pattern_screen.h"
#include "platform/files/printer_channel.h"
#include "platform/machine/emulated_display.h"
#include "platform/machine/keyboard.h"
#include "platform/machine/presentation.h"
#include "platform/runtime/program_end.h"

namespace qz {

// A prompt that reads a line: a key script that runs out there names it.
enum class LinePrompt { None, File, Cutoff };

// The exit status of each way the program can end.
int exitStatusFor(EndReason reason);

class Program {
 public:
  Program(EmulatedDisplay& display, Keyboard& keyboard, Presentation& presentation, PrinterChannel& printer,
          ProgramEnvironment environment);

  // Runs to the end and returns the exit status. A failure of the host
  // (HostError) is not the emulated program's: it leaves run() as it is.
  int run();

  const ProgramState& state() const { return state_; }

  // Why run() ended with a status other than 0, as the one line on standard
  // error says it: the fatal message ("yagi.plt: Error in plot file") or the
  // prompt the key script left waiting; empty after Esc or a closed window.
  std::string endMessage() const;

 private:
  // The command table names the commands below.
  friend struct KeyCommandTable;

  // True when the commands may run; false when the program ended already (the
  // fatal message, or a file prompt no key can answer), as ending_ says.
  [[nodiscard]] bool startUp();
  bool selectDisplayMode();
  // Runs the commands until one ends the program: Esc, or a prompt that no key
  // can answer any more.
  void commandLoop();
  // A prompt's wait ended with no more keys: the program ends for that reason.
  void endIfNoMoreKeys(const std::optional<NoMoreKeys>& end);
  // The presentation's final picture, once, whichever way the program ends.
  void finishPresentation();
  void dispatch(const std::string& key);
  // The keys of the geometry page while it is shown.
  void dispatchOnGeometryPage(const std::string& key);
  CommandConditions commandConditions() const;

  // The commands of the keys, each given the key that asked for it.
  void commandCut(const std::string& key);
  void commandPlotKind(const std::string& key);
  void commandRadialScale(const std::string& key);
  void commandCutoff(const std::string& key);
  void commandAnother(const std::string& key);
  void commandComparison(const std::string& key);
  void commandNormalise(const std::string& key);
  void commandSwitch(const std::string& key);
  void commandColour(const std::string& key);
  void commandSaveColours(const std::string& key);
  void commandHelpBox(const std::string& key);
  void commandPrint(const std::string& key);
  void commandExit(const std::string& key);
  void commandFigures(const std::string& key);
  void commandOverlay(const std::string& key);
  void commandFrequency(const std::string& key);
  void commandCutAngle(const std::string& key);
  void commandFirstCutAngle(const std::string& key);
  void commandPolarization(const std::string& key);
  void commandCursor(const std::string& key);
  void commandBand(const std::string& key);
  void commandGeometry(const std::string& key);
  void commandKeepBefore(const std::string& key);

  // The band page of key B (app/band_commands.cpp): whether it takes a key, and
  // drawing it anew on the active page.
  bool bandPageTakes(const std::string& key) const;
  void drawBand();

  // The watch of --watch (app/watch_commands.cpp): made before the first plot
  // is read, started once it is shown, served at every pass of the command
  // loop, and ended by A, C and the end of the program.
  void prepareWatch();
  void startWatch();
  void serveWatch();
  void showWatchedFile(WatchedFile file);
  void watchFailed(const std::string& reason);
  void tellWatchStatus(std::string status);
  void endWatch();

  // The M box over the page shown; false, drawing nothing, where the page has no plot.
  bool showFiguresBox();
  void showCursorLayers(bool shownOnly = false);
  void followPointer(const PointerEvent& event);
  void showHelpBox();
  void showHelpHint();
  void printScreen();
  void errorTrap(std::exception_ptr failure);
  // Shows the message screen and ends the program.
  void showFatalMessage(const FatalMessage& message);
  PatternScreen patternScreen();
  SelectionScreen selectionScreen();
  ColourSelector colourSelector();

  EmulatedDisplay& display_;
  Keyboard& keyboard_;
  Presentation& presentation_;
  PrinterChannel& printer_;
  ProgramEnvironment environment_;
  ProgramState state_;
  std::optional<EndReason> ending_;  // set by what ends the program
  bool finished_ = false;
  std::string shownReadout_;  // as the presentation was last told
  std::string fatalMessage_;
  LinePrompt prompt_ = LinePrompt::None;  // the prompt that reads a line now
  bool bandShown_ = false;                // the band page stands where the pattern page was
  std::unique_ptr<FollowedFile> watch_;   // while the file is watched
  WatchedRuns watchedRuns_;
  std::string watchStatus_;  // what the watch said last
};

}  // namespace qz
