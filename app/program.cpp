#include "app/program.h"

#include <iostream>

#include "app/antenna_commands.h"
#include "app/colour_commands.h"
#include "app/cursor_commands.h"
#include "app/error_trap.h"
#include "app/figures_box.h"
#include "app/geometry_commands.h"
#include "app/help_box.h"
#include "app/nec_commands.h"
#include "app/nec_report.h"
#include "colours/colour_file.h"
#include "display/band_page.h"
#include "display/normalization.h"
#include "display/overlay.h"
#include "display/view_options.h"
#include "necdata/nec_source.h"
#include "platform/runtime/host_error.h"
#include "platform/runtime/qz_error.h"
#include "plotdata/text_rules.h"
#include "printdump/screen_dump.h"

namespace qz {
namespace {

const char* promptWords(LinePrompt prompt) {
  switch (prompt) {
    case LinePrompt::File: return "the file prompt";
    case LinePrompt::Cutoff: return "the cutoff prompt";
    case LinePrompt::None: break;
  }
  return "a prompt";
}

// The modes tried at start, best first.
constexpr DisplayMode modeAttempts[] = {DisplayMode::Ega, DisplayMode::Hercules, DisplayMode::Cga};

}  // namespace

int exitStatusFor(EndReason reason) {
  switch (reason) {
    case EndReason::EscapeKey:
    case EndReason::WindowClosed: return 0;
    case EndReason::FatalMessage: return 3;
    case EndReason::ScriptEnded: return 4;
  }
  return 0;
}

Program::Program(EmulatedDisplay& display, Keyboard& keyboard, Presentation& presentation, PrinterChannel& printer,
                 ProgramEnvironment environment)
    : display_(display),
      keyboard_(keyboard),
      presentation_(presentation),
      printer_(printer),
      environment_(std::move(environment)) {
  // Outside mode 9 the user colours stay 0; mode 9 reads them from the colour file.
  state_.colours = ColourScheme{0, 0, 0, 0, 0, 0, false};
}

int Program::run() {
  try {
    if (startUp()) commandLoop();
  } catch (const HostError&) {
    throw;
  } catch (...) {
    errorTrap(std::current_exception());
  }
  watch_.reset();  // a run under way stops, and its scratch folder goes
  const EndReason end = *ending_;
  if (end == EndReason::WindowClosed || end == EndReason::ScriptEnded) {
    // The last picture shows the screen as it stood when no key could come.
    finishPresentation();
    leaveGraphics(display_, state_.displayMode);
    colourSelector().restoreTextColour();
  }
  finishPresentation();
  return exitStatusFor(end);
}

void Program::finishPresentation() {
  if (finished_) return;
  finished_ = true;
  presentation_.finish(display_);
}

bool Program::startUp() {
  trigTables();
  state_.unit = gainUnitFor(environment_.dbVariable);
  if (!selectDisplayMode()) {
    showFatalMessage({driverMessage});
    return false;
  }
  if (shapeOf(*state_.displayMode).printable) {
    keyboard_.setPrintTrap([this] { state_.printRequested = 1; });
  }
  // From here on every failure goes to the error trap (run's handler).
  state_.selection.plotDirectory = environment_.plotLibrary;
  state_.selection.dashReadsStandardInput = environment_.plotFromStandardInput;
  SelectionScreen selection = selectionScreen();
  prompt_ = LinePrompt::File;
  prepareWatch();
  OrNoMoreKeys<LoadedAntenna> answer = selectPlotFile(state_.selection, environment_.commandLine, selection);
  if (const NoMoreKeys* end = std::get_if<NoMoreKeys>(&answer)) {
    ending_ = end->reason;
    return false;
  }
  prompt_ = LinePrompt::None;
  LoadedAntenna& loaded = std::get<LoadedAntenna>(answer);
  storeLoadedPlot(state_.pages, std::move(loaded.plot), std::move(loaded.source));
  PatternScreen screen = patternScreen();
  showLoadedPlot(screen);
  startWatch();
  return true;
}

bool Program::selectDisplayMode() {
  for (DisplayMode mode : modeAttempts) {
    try {
      display_.setMode(mode, state_.pages.displayPage, state_.pages.displayPage);
    } catch (const QzError&) {
      continue;
    }
    state_.displayMode = mode;
    if (shapeOf(mode).userColours) state_.colours = loadColours();
    return true;
  }
  return false;
}

void Program::commandLoop() {
  for (;;) {
    if (watch_) serveWatch();
    presentation_.refresh(display_);
    std::string lastKey = keyboard_.pollKey();
    if (state_.printRequested == 1) {
      state_.printRequested = 0;
      printScreen();
      showCursorLayers();
      continue;
    }
    if (lastKey.empty()) {
      if (const std::optional<PointerEvent> pointer = keyboard_.pollPointer()) {
        followPointer(*pointer);
        continue;
      }
      keyboard_.waitForInput();
      continue;
    }
    // The scan code of an extended key is no letter to upper-case: Ctrl+Left
    // (115) would become another key.
    dispatch(lastKey.size() == 2 && lastKey[0] == '\0' ? lastKey : upperCase(lastKey));
    if (ending_) return;  // the prompt that was left waiting, if any, stays named
    prompt_ = LinePrompt::None;
    showCursorLayers();
  }
}

void Program::endIfNoMoreKeys(const std::optional<NoMoreKeys>& end) {
  if (end) ending_ = end->reason;
}

// The cursor layers go back on top of whatever the command drew.
void Program::showCursorLayers(bool shownOnly) {
  if (bandShown_ || state_.geometry.shown) {
    // The band page and the geometry page have no cursor.
    if (!shownReadout_.empty()) presentation_.readoutChanged(shownReadout_ = "");
    return;
  }
  PatternScreen screen = patternScreen();
  refreshCursorLayers(screen, state_.unit, shownOnly);
  const std::string readout = shownReadoutLine(screen, state_.unit);
  if (readout != shownReadout_) {
    shownReadout_ = readout;
    presentation_.readoutChanged(readout);
  }
}

// The mouse moves only the shown page's cursor, so only its layer is drawn.
void Program::followPointer(const PointerEvent& event) {
  if (bandShown_ || state_.geometry.shown) return;
  PatternScreen screen = patternScreen();
  const std::optional<int> before = state_.pages.shown().cursor.angleDeg;
  qz::followPointer(screen, event);
  if (state_.pages.shown().cursor.angleDeg != before) showCursorLayers(true);
}

void Program::dispatch(const std::string& key) {
  if (state_.geometry.shown) {
    dispatchOnGeometryPage(key);
    return;
  }
  const KeyCommand* command = keyCommandFor(key);
  if (bandShown_ && !bandPageTakes(key)) command = nullptr;
  if (command && command->accepted(commandConditions())) {
    (this->*command->run)(key);
  } else {
    showHelpHint();
  }
}

// The geometry page takes Esc, F1 and the print key as every page does, and
// its own keys; every other key brings the hint.
void Program::dispatchOnGeometryPage(const std::string& key) {
  if (key == std::string(1, keys::escape)) {
    commandExit(key);
  } else if (key == keys::f1) {
    showHelpBox();
  } else if (key == keys::shiftF10 && shapeOf(*state_.displayMode).printable) {
    printScreen();
  } else {
    PatternScreen screen = patternScreen();
    if (!geometryPageKey(screen, state_.geometry, key)) drawGeometryHint(display_, colourSelector());
  }
}

CommandConditions Program::commandConditions() const {
  return CommandConditions{shapeOf(*state_.displayMode), state_.view.plotKind, state_.pages.comparisonMode,
                           state_.colours.coloursChanged, watch_ != nullptr};
}

void Program::commandCut(const std::string&) {
  PatternScreen screen = patternScreen();
  if (!toggleCut(screen)) showHelpHint();
}

void Program::commandPlotKind(const std::string&) {
  PatternScreen screen = patternScreen();
  togglePlotKind(screen);
}

void Program::commandRadialScale(const std::string&) {
  PatternScreen screen = patternScreen();
  toggleRadialScale(screen);
}

void Program::commandCutoff(const std::string&) {
  PatternScreen screen = patternScreen();
  prompt_ = LinePrompt::Cutoff;
  endIfNoMoreKeys(askGainCutoff(screen, keyboard_));
}

void Program::commandAnother(const std::string&) {
  endWatch();
  PatternScreen screen = patternScreen();
  SelectionScreen selection = selectionScreen();
  prompt_ = LinePrompt::File;
  endIfNoMoreKeys(anotherAntenna(screen, state_.selection, selection));
}

void Program::commandComparison(const std::string&) {
  endWatch();
  PatternScreen screen = patternScreen();
  SelectionScreen selection = selectionScreen();
  prompt_ = LinePrompt::File;
  endIfNoMoreKeys(comparisonAntenna(screen, state_.selection, selection));
}

void Program::commandNormalise(const std::string&) {
  PatternScreen screen = patternScreen();
  toggleNormalization(screen);
}

void Program::commandSwitch(const std::string&) {
  PatternScreen screen = patternScreen();
  switchAntennas(screen);
}

void Program::commandColour(const std::string& key) {
  PatternScreen screen = patternScreen();
  if (repaintForColourKey(screen, state_.colours, key[0]) == ColourLayer::HelpBox) showHelpBox();
}

void Program::commandSaveColours(const std::string&) { saveColours(state_.colours); }

void Program::commandHelpBox(const std::string&) { showHelpBox(); }

void Program::commandPrint(const std::string&) { printScreen(); }

void Program::commandExit(const std::string&) {
  ending_ = EndReason::EscapeKey;
  // An Esc that only means the script ran out keeps the last picture.
  if (keyboard_.exhausted()) finishPresentation();
  leaveGraphics(display_, state_.displayMode);
  colourSelector().restoreTextColour();
}

// Key M, an addition to the original keys: the figures of the antenna and cut on
// the screen; again, the page as it was. A page without a plot has none.
void Program::commandFigures(const std::string&) {
  PatternScreen screen = patternScreen();
  if (state_.pages.shown().figuresBoxShown) {
    drawView(screen);
  } else if (!showFiguresBox()) {
    showHelpHint();
  }
}

bool Program::showFiguresBox() {
  PatternScreen screen = patternScreen();
  AntennaPages& pages = state_.pages;
  if (!shownPlotOf(screen).hasPlot) return false;
  const PatternCut cut = state_.view.cut;
  const CutFigures shown = cutFigures(pages.shown().plot, cut);
  std::optional<CutFigures> other;
  if (pages.comparisonMode && pages.other().plot.hasCut(cut)) other = cutFigures(pages.other().plot, cut);
  std::vector<std::string> view = necFeedPointLines(pages.shown(), environment_.lineImpedanceOhm);
  const std::vector<std::string> necView = necViewLines(pages.shown(), cut);
  view.insert(view.end(), necView.begin(), necView.end());
  pages.shown().figuresBoxShown = true;
  drawFiguresBox(display_, colourSelector(),
                 figuresBoxLines(shown, pages.comparisonMode ? &other : nullptr, state_.unit, view));
  return true;
}

// Key O, an addition: the other antenna's trace over this page, when both have one.
void Program::commandOverlay(const std::string&) {
  PatternScreen screen = patternScreen();
  if (!toggleOverlay(screen)) showHelpHint();
}

// The keys of a NEC source, additions: PgDn and PgUp step through its
// frequencies, Up and Down through its cut angles, Home back to the first cut
// angle, V through its polarisations; refused where the antenna has none.
void Program::commandFrequency(const std::string& key) {
  PatternScreen screen = patternScreen();
  if (!stepFrequency(screen, state_.unit, key == keys::extended(keys::scan::pageDown) ? 1 : -1)) {
    showHelpHint();
  } else if (bandShown_) {
    drawBand();
  }
}

void Program::commandCutAngle(const std::string& key) {
  PatternScreen screen = patternScreen();
  if (!stepCutAngle(screen, state_.unit, key == keys::extended(keys::scan::up) ? 1 : -1)) showHelpHint();
}

void Program::commandFirstCutAngle(const std::string&) {
  PatternScreen screen = patternScreen();
  if (!resetCutAngle(screen, state_.unit)) showHelpHint();
}

void Program::commandPolarization(const std::string&) {
  PatternScreen screen = patternScreen();
  if (!nextPolarization(screen, state_.unit)) showHelpHint();
}

// Left, Right, Ctrl+Left, Ctrl+Right and End, additions: the cursor of the page.
void Program::commandCursor(const std::string& key) {
  PatternScreen screen = patternScreen();
  if (!pressCursorKey(screen, *cursorKeyOf(key))) showHelpHint();
}

// Key G, an addition: the structure of a NEC source on a page of its own.
void Program::commandGeometry(const std::string&) {
  PatternScreen screen = patternScreen();
  if (!openGeometryPage(screen, state_.geometry)) showHelpHint();
}

void Program::showHelpBox() {
  state_.pages.shown().helpBoxShown = true;
  const HelpBoxConditions conditions{state_.view.plotKind, *state_.displayMode, state_.pages.comparisonMode,
                                     state_.colours.coloursChanged};
  drawHelpBox(display_, colourSelector(), conditions);
}

void Program::showHelpHint() {
  if (bandShown_) {
    drawBandHint(display_, colourSelector());
  } else {
    drawHelpHint(display_, colourSelector(), state_.view.plotKind);
  }
}

// A printout shows the page without its cursor.
void Program::printScreen() {
  PatternScreen screen = patternScreen();
  removeCursorLayers(screen);
  printer_.send(screenDumpStream(display_, *state_.displayMode));
}

void Program::errorTrap(std::exception_ptr failure) { showFatalMessage(fatalMessageFor(classifyFailure(failure))); }

void Program::showFatalMessage(const FatalMessage& message) {
  ending_ = EndReason::FatalMessage;
  // A damaged plot file is named: the one opened last.
  const std::string& file = state_.selection.plotName;
  const bool aboutPlotFile = message.subject == FatalSubject::PlotFile && !file.empty();
  fatalMessage_ = aboutPlotFile ? (file == "-" ? "standard input" : file) + ": " + message.text : message.text;
  showFatalMessageScreen(display_, colourSelector(), state_.displayMode, message.text);
  finishPresentation();
}

std::string Program::endMessage() const {
  switch (ending_.value_or(EndReason::EscapeKey)) {
    case EndReason::FatalMessage: return fatalMessage_;
    case EndReason::ScriptEnded: {
      const std::string reason = std::string("the key script ran out at ") + promptWords(prompt_);
      const PlotFileSelection& selection = state_.selection;
      if (prompt_ == LinePrompt::File && !selection.missingFile.empty()) {
        const std::string why = selection.refusal.empty() ? "File not found" : selection.refusal;
        return necFailureText(selection.missingFile, why) + " (" + reason + ")";
      }
      return reason;
    }
    case EndReason::EscapeKey:
    case EndReason::WindowClosed: break;
  }
  return {};
}

PatternScreen Program::patternScreen() {
  return PatternScreen{display_, *state_.displayMode, state_.colours, state_.view, state_.pages};
}

SelectionScreen Program::selectionScreen() {
  SelectionScreen screen{display_, keyboard_, colourSelector(), state_.unit,
                         [this](const std::string& name) { presentation_.plotFileOpened(name); }};
  screen.necRequest = environment_.nec;
  screen.necOpened = [](const std::string& name, const nec::NecSource& source) {
    tellDeckWarnings(name, source.run, std::cerr);
    reportModelWarnings(std::cerr, name, source);
  };
  if (environment_.headless) {
    screen.necWatch = progressOnStandardError(std::cerr);
  } else {
    // The window goes on showing the progress and answering its events; Esc
    // cancels the run.
    screen.necWatch = [this](const std::string&, long) {
      presentation_.refresh(display_);
      return keyboard_.pollKey() != std::string(1, keys::escape);
    };
  }
  return screen;
}

ColourSelector Program::colourSelector() { return ColourSelector(display_, state_.colours, state_.displayMode); }

}  // namespace qz
