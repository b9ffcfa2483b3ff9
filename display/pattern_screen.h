// The screen of the pattern display and what it shows: the emulated display in
// the program's graphics mode, the user's colours, the view and the two antenna
// pages. The view commands work on it; drawView puts the shown antenna's
// picture on the active page.
#pragma once

#include "colours/colour_scheme.h"
#include "display/antenna_pages.h"
#include "display/shown_plot.h"
#include "display/view_state.h"
#include "platform/machine/emulated_display.h"

namespace qz {

struct PatternScreen {
  EmulatedDisplay& display;
  DisplayMode mode;
  const ColourScheme& colours;
  ViewState& view;
  AntennaPages& pages;

  ColourSelector selector() const { return ColourSelector(display, colours, mode); }
};

// Clears the whole active page and puts the text cursor at row 1, column 1.
void clearPage(EmulatedDisplay& display);

// Makes `activePage` the page drawn on and `visiblePage` the one shown.
void showPage(const PatternScreen& screen, int activePage, int visiblePage);

// The page flip of the commands that draw the other antenna: the other page
// becomes the one drawn on and is cleared while this one stays in sight, then
// it is shown.
void flipToClearedOtherPage(PatternScreen& screen);

// The shown antenna's view as it would be drawn now.
ShownPlot shownPlotOf(const PatternScreen& screen);

// Draws the shown antenna on the cleared active page; its help box, figures box
// and overlay are gone.
void drawView(PatternScreen& screen);

}  // namespace qz
