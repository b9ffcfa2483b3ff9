// A small stand for the pattern display: an emulated display in one mode, the
// state a picture needs, and plots of constant gain.
#pragma once

#include <string>

#include "antenna_plot.h"
#include "code_page_437.h"
#include "plot_context.h"
#include "plot_driver.h"
#include "script_keyboard.h"

namespace qz {

struct ModeLimits {
  int mode;
  int right;
  int bottom;
};

inline constexpr ModeLimits egaLimits{9, 639, 349};
inline constexpr ModeLimits herculesLimits{3, 719, 347};
inline constexpr ModeLimits cgaLimits{2, 639, 199};

struct DisplayFixture {
  explicit DisplayFixture(ModeLimits limits = egaLimits) {
    screen = {limits.mode, limits.right, limits.bottom};
    display.setMode(limits.mode, 0, 0);
    buildTrigTables(geometry);
    selectPlotViewport(geometry, display, limits.mode, view.polarPlot);
  }

  static AntennaPlot constantPlot(float gainDb, int step = 1, int span = 360, bool overGround = false) {
    AntennaPlot plot;
    plot.title = "Test";
    plot.groundText = overGround ? "REAL GROUND" : "FREE SPACE";
    plot.overGround = overGround;
    plot.frequencyLabel = "14.2 MHz";
    plot.azimuthLegend = "0 dB = 5.41 dBd";
    plot.elevationLegend = "0 dB = 1.00 dBd";
    plot.angleStep = step;
    plot.angleSpan = span;
    plot.azimuthCut.fill(gainDb);
    plot.elevationCut.fill(gainDb);
    return plot;
  }

  void show(const AntennaPlot& plot, bool polar = true) {
    store.firstAntenna = plot;
    view.polarPlot = polar;
    selectPlotViewport(geometry, display, screen.displayMode, polar);
    drawView(context);
  }

  int pixel(int x, int y) const { return display.pixelAt(display.activePage(), x, y); }
  int litInColumn(int x) const {
    int lit = 0;
    for (int y = 0; y < display.height(); ++y) lit += pixel(x, y) != 0;
    return lit;
  }
  int litInRow(int y) const {
    int lit = 0;
    for (int x = 0; x < display.width(); ++x) lit += pixel(x, y) != 0;
    return lit;
  }
  int litTotal() const {
    int lit = 0;
    for (int y = 0; y < display.height(); ++y) lit += litInRow(y);
    return lit;
  }
  std::string row(int r) const { return display.textOf(display.activePage()).rowText(r); }

  EmulatedDisplay display{Adapter::Ega};
  ScriptKeyboard keyboard{{}};
  ScreenSetup screen;
  ColourScheme scheme;
  ColourSelector colours{display, scheme, screen.displayMode};
  PlotGeometry geometry;
  ViewState view;
  PlotStore store;
  PlotFileSelection selection;
  GainUnit unit;
  PlotContext context{display, keyboard, screen, colours, geometry, view, store, selection, unit};
};

inline std::string degrees(const std::string& text) {
  std::string out;
  for (char c : text) out += c == '`' ? "\u00b0" : std::string(1, c);
  return out;
}

}  // namespace qz
