// One run of the program: start-up (mode selection, colours, print-key trap, the
// first plot file), the command loop with its dispatch table, the exit and the
// error trap's fatal message screen.
#pragma once

#include <exception>
#include <string>

#include "app/plot_file_selection.h"
#include "app/program_state.h"
#include "display/pattern_screen.h"
#include "platform/host/printer_channel.h"
#include "platform/machine/emulated_display.h"
#include "platform/machine/keyboard.h"
#include "platform/machine/presentation.h"
#include "platform/machine/qz_error.h"

namespace qz {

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
  void startUp();
  bool selectDisplayMode();
  void commandLoop();
  void dispatch(const std::string& key);
  void showCursorLayers(bool shownOnly = false);
  void followPointer(const PointerEvent& event);
  void showHelpBox();
  void showHelpHint();
  void toggleFiguresBox();
  void changeColour(char key);
  void printScreen();
  void exitProgram();
  void errorTrap(std::exception_ptr failure);
  [[noreturn]] void showFatalMessage(const std::string& message);
  PatternScreen patternScreen();
  SelectionScreen selectionScreen();
  ColourSelector colourSelector();

  EmulatedDisplay& display_;
  Keyboard& keyboard_;
  Presentation& presentation_;
  PrinterChannel& printer_;
  ProgramEnvironment environment_;
  ProgramState state_;
  std::string shownReadout_;  // as the presentation was last told
  EndReason endReason_ = EndReason::EscapeKey;
  std::string fatalMessage_;
  const char* prompt_ = nullptr;  // the prompt that reads a line now: "file", "cutoff"
};

}  // namespace qz
