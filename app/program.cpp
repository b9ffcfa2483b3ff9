#include "program.h"


#include "antenna_pages.h"
#include "colour_file.h"
#include "colour_keys.h"
#include "error_trap.h"
#include "help_box.h"
#include "plot_driver.h"
#include "plot_file_loader.h"
#include "plot_layers.h"
#include "qz_error.h"
#include "screen_dump.h"
#include "text_rules.h"
#include "view_options.h"

namespace qz {
namespace {

struct ModeAttempt {
  int mode;
  int screenRight;
  int screenBottom;
};

constexpr ModeAttempt modeAttempts[] = {{9, 639, 349}, {3, 719, 347}, {2, 639, 199}};

}  // namespace

Program::Program(EmulatedDisplay& display, Keyboard& keyboard, Presentation& presentation, PrinterChannel& printer,
                 ProgramEnvironment environment)
    : display_(display),
      keyboard_(keyboard),
      presentation_(presentation),
      printer_(printer),
      environment_(std::move(environment)),
      colours_(display, state_.colours, state_.screen.displayMode),
      context_{display,          keyboard,        state_.screen, colours_, state_.geometry,
               state_.view,      state_.store,    state_.selection, state_.unit},
      selectionScreen_{display, keyboard, [this] { colours_.selectPlainColour(); }, [this] { clearPage(context_); },
                       [this](std::istream& in) { loadPlotFile(in, state_.unit, state_.store.workingPlot); },
                       [this](const std::string& name) { presentation_.plotFileOpened(name); }} {
  // Outside mode 9 the user colours stay 0; mode 9 reads them from the colour file.
  state_.colours = ColourScheme{0, 0, 0, 0, 0, 0, false};
  context_.selectionScreen = &selectionScreen_;
}

int Program::run() {
  try {
    try {
      startUp();
      commandLoop();
    } catch (const ProgramEnd&) {
      throw;
    } catch (...) {
      errorTrap(std::current_exception());
    }
  } catch (const ProgramEnd& end) {
    if (end.reason == EndReason::InputEnded) {
      presentation_.finish(display_);
      leaveGraphics();
      colours_.restoreTextColour();
    }
  }
  presentation_.finish(display_);
  return 0;
}

void Program::startUp() {
  buildTrigTables(state_.geometry);
  state_.unit = gainUnitFor(environment_.dbVariable);
  if (!selectDisplayMode()) {
    state_.errorMessage = driverMessage;
    showFatalMessage();
  }
  if (state_.screen.displayMode != 2) {
    keyboard_.setPrintTrap([this] { state_.printRequested = 1; });
  }
  // From here on every failure goes to the error trap (run's handler).
  state_.selection.plotDirectory = environment_.plotLibrary;
  selectPlotFile(state_.selection, environment_.commandLine, selectionScreen_);
  selectPlotViewport(state_.geometry, display_, state_.screen.displayMode, state_.view.polarPlot);
  storeLoadedPlot(state_.store, state_.view.secondAntennaShown);
  showLoadedPlot(context_);
}

bool Program::selectDisplayMode() {
  for (const ModeAttempt& attempt : modeAttempts) {
    try {
      display_.setMode(attempt.mode, state_.view.displayPage, state_.view.displayPage);
    } catch (const QzError&) {
      continue;
    }
    state_.screen = {attempt.mode, attempt.screenRight, attempt.screenBottom};
    if (attempt.mode == 9) state_.colours = loadColours();
    return true;
  }
  return false;
}

void Program::commandLoop() {
  for (;;) {
    presentation_.refresh(display_);
    state_.lastKey = keyboard_.pollKey();
    if (state_.printRequested == 1) {
      state_.printRequested = 0;
      printScreen();
      continue;
    }
    if (state_.lastKey.empty()) {
      keyboard_.waitForInput();
      continue;
    }
    state_.lastKey = upperCase(state_.lastKey);
    dispatch();
  }
}

void Program::dispatch() {
  const std::string& key = state_.lastKey;
  ViewState& view = state_.view;
  const int mode = state_.screen.displayMode;
  if (key == "A") {
    anotherAntenna(context_);
  } else if (key == "C" && mode != 2) {
    comparisonAntenna(context_);
  } else if (key == "N" && view.comparisonMode) {
    toggleNormalization(context_);
  } else if (key == "P") {
    togglePlotKind(context_);
  } else if (key == "L" && view.polarPlot) {
    toggleLogScale(context_);
  } else if (key == "Y" && !view.polarPlot) {
    askGainCutoff(context_);
  } else if (key == "S" && state_.colours.coloursChanged) {
    saveColours(state_.colours);
  } else if (key == " " && view.comparisonMode) {
    switchAntennas(context_);
  } else if (key == std::string(1, keys::escape)) {
    exitProgram();
  } else if (key == keys::f1) {
    showHelpBox();
  } else if (key == keys::shiftF10 && mode != 2) {
    printScreen();
  } else if (key == std::string(1, keys::enter)) {
    toggleElevationView(context_);
  } else if (key >= "1" && key <= "6") {
    changeColour();
  } else {
    showHelpHint();
  }
}

void Program::showHelpHint() {
  if (state_.view.polarPlot) {
    display_.locate(13, 2);
  } else {
    display_.locate(19, 12);
  }
  colours_.selectTextColour();
  display_.print("Help F1");
}

void Program::showHelpBox() {
  ViewState& view = state_.view;
  if (view.secondAntennaShown) {
    view.helpBoxOnSecond = true;
  } else {
    view.helpBoxOnFirst = true;
  }
  colours_.selectHelpColour();
  const auto lines = helpBoxLines({view.polarPlot, state_.screen.displayMode, view.comparisonMode,
                                   state_.colours.coloursChanged});
  int row = 2;
  for (const std::string& line : lines) {
    display_.locate(row++, 51);
    display_.printLine(line);
  }
}

void Program::changeColour() {
  if (state_.screen.displayMode != 9) {
    showHelpHint();
    return;
  }
  const ColourLayer layer = stepColour(state_.colours, state_.lastKey[0]);
  // A page with "No elevation data" holds no plot whose layers could be painted.
  const bool noPlot = showsNoElevationData(context_);
  switch (layer) {
    case ColourLayer::Background:
      display_.setForeground(state_.colours.textColour);
      display_.setBackground(state_.colours.backgroundColour);
      break;
    case ColourLayer::Pattern:
      if (noPlot) break;
      if (state_.view.elevationView) {
        drawElevationTrace(context_);
      } else {
        drawAzimuthTrace(context_);
      }
      break;
    case ColourLayer::Grid:
      if (!noPlot) drawGrid(context_);
      break;
    case ColourLayer::Scales:
      if (!noPlot) drawScales(context_);
      break;
    case ColourLayer::Texts:
      drawTitle(context_);
      drawLegend(context_);
      break;
    case ColourLayer::HelpBox:
      showHelpBox();
      break;
  }
}

void Program::printScreen() {
  printer_.send(screenDumpStream(display_, state_.screen.displayMode, state_.screen.screenRight,
                                 state_.screen.screenBottom));
}

void Program::exitProgram() {
  // An Esc that only means the script ran out keeps the last picture.
  if (keyboard_.exhausted()) presentation_.finish(display_);
  leaveGraphics();
  colours_.restoreTextColour();
  throw ProgramEnd{EndReason::EscapeKey};
}

void Program::leaveGraphics() {
  if (state_.screen.displayMode != 0) display_.setMode(state_.screen.displayMode, 0, 0);
  display_.setMode(EmulatedDisplay::textMode, 0, 0);
  display_.resetViewport();
  display_.clearViewport();
  display_.locate(1, 1);
}

void Program::errorTrap(std::exception_ptr failure) {
  state_.errorMessage = errorMessageFor(classifyFailure(failure));
  showFatalMessage();
}

void Program::showFatalMessage() {
  leaveGraphics();
  colours_.selectReverseColour();
  display_.lineEnd();
  display_.printLine(" " + state_.errorMessage + " ");
  colours_.restoreTextColour();
  presentation_.finish(display_);
  throw ProgramEnd{EndReason::FatalMessage};
}

}  // namespace qz
