// One run of the program: start-up (mode selection, colours, print-key trap, the
// first plot file), the command loop with its dispatch table, the help box, the
// exit and the error trap's fatal message screen.
#pragma once

#include "colour_scheme.h"
#include "emulated_display.h"
#include "keyboard.h"
#include "plot_context.h"
#include "presentation.h"
#include "printer_channel.h"
#include "program_state.h"

namespace qz {

class Program {
 public:
  Program(EmulatedDisplay& display, Keyboard& keyboard, Presentation& presentation, PrinterChannel& printer,
          ProgramEnvironment environment);

  // Runs to the end; the exit code is always 0.
  int run();

  const ProgramState& state() const { return state_; }

 private:
  void startUp();
  bool selectDisplayMode();
  void commandLoop();
  void dispatch();
  void showHelpHint();
  void showHelpBox();
  void changeColour();
  void printScreen();
  void exitProgram();
  void leaveGraphics();
  void errorTrap(std::exception_ptr failure);
  [[noreturn]] void showFatalMessage();

  EmulatedDisplay& display_;
  Keyboard& keyboard_;
  Presentation& presentation_;
  PrinterChannel& printer_;
  ProgramEnvironment environment_;
  ProgramState state_;
  ColourSelector colours_;
  PlotContext context_;
  SelectionScreen selectionScreen_;
};

}  // namespace qz
