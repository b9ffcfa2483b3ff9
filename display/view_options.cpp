#include "display/view_options.h"

#include <cmath>

#include "platform/machine/line_input.h"
#include "plotdata/number_format.h"

namespace qz {

void redrawView(PatternScreen& screen) {
  drawView(screen);
  if (!screen.pages.comparisonMode) return;
  screen.pages.secondAntennaShown = !screen.pages.secondAntennaShown;
  redrawOnOtherPage(screen);
}

void redrawOnOtherPage(PatternScreen& screen) {
  flipToClearedOtherPage(screen);
  drawView(screen);
}

void togglePlotKind(PatternScreen& screen) {
  screen.view.plotKind = otherPlotKind(screen.view.plotKind);
  redrawView(screen);
}

void toggleRadialScale(PatternScreen& screen) {
  screen.view.radialScale = otherRadialScale(screen.view.radialScale);
  redrawView(screen);
}

bool toggleCut(PatternScreen& screen) {
  const AntennaPages& pages = screen.pages;
  const auto hasAzimuthCut = [](const Antenna& antenna) { return antenna.plot.hasCut(PatternCut::Azimuth); };
  if (screen.view.cut == PatternCut::Elevation && !hasAzimuthCut(pages.shown()) &&
      !(pages.comparisonMode && hasAzimuthCut(pages.other()))) {
    return false;
  }
  screen.view.cut = otherCut(screen.view.cut);
  redrawView(screen);
  return true;
}

float cutoffForAnswer(double answer, float oldCutoff) {
  if (answer == 0) return oldCutoff;
  float magnitude = static_cast<float>(std::fabs(answer));
  if (magnitude < 1) magnitude = 1;
  if (magnitude > 100) magnitude = 100;
  return -magnitude;
}

std::optional<NoMoreKeys> askGainCutoff(PatternScreen& screen, Keyboard& keyboard) {
  EmulatedDisplay& display = screen.display;
  clearPage(display);
  display.locate(7, 10);
  screen.selector().selectTextColour();
  display.print(formatNumberPicture("Enter Y-axis gain cutoff [now #### dB]: ", screen.view.gainCutoff));
  const OrNoMoreKeys<double> answer = readNumber(display, keyboard);
  if (const NoMoreKeys* end = std::get_if<NoMoreKeys>(&answer)) return *end;
  screen.view.gainCutoff = cutoffForAnswer(std::get<double>(answer), screen.view.gainCutoff);
  redrawView(screen);
  return std::nullopt;
}

void switchAntennas(PatternScreen& screen) {
  AntennaPages& pages = screen.pages;
  pages.secondAntennaShown = !pages.secondAntennaShown;
  // A page the help box or an overlay has painted over is drawn again; any
  // other page still holds its antenna's picture and is only shown.
  if (pages.shown().helpBoxShown || pages.shown().overlayShown) {
    redrawOnOtherPage(screen);
    return;
  }
  pages.displayPage = 1 - pages.displayPage;
  showPage(screen, pages.displayPage, pages.displayPage);
}

}  // namespace qz
