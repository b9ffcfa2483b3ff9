// How the emulated display meets the user: a window on the desktop or pictures
// written headless. The program tells its presentation when the visible page may
// have changed and when it is about to end.
#pragma once

#include <string>

#include "platform/machine/emulated_display.h"

namespace qz {

class Presentation {
 public:
  virtual ~Presentation() = default;
  // The visible page may have changed; show it if the presentation shows anything.
  virtual void refresh(const EmulatedDisplay& display) = 0;
  // A named picture of the visible page was asked for ({Snap} in a key script).
  virtual void snapshot(const EmulatedDisplay& display) = 0;
  // The program ends now; display shows what the final picture is to show. The
  // program calls it once, last: nothing is refreshed or snapped after it.
  virtual void finish(const EmulatedDisplay& display) = 0;
  // A plot file was opened, by the name given here.
  virtual void plotFileOpened(const std::string& /*name*/) {}
  // The pattern cursor's readout changed, in one line of UTF-8; empty when the
  // cursor is hidden.
  virtual void readoutChanged(const std::string& /*readout*/) {}
  // What the watch of the file shown says now, in one line of UTF-8: that it
  // runs, why the last change could not be shown, that the file is gone; empty
  // once the newest change is shown.
  virtual void watchStatusChanged(const std::string& /*status*/) {}
};

}  // namespace qz
