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
  // The program ends now; display shows what the final picture is to show.
  virtual void finish(const EmulatedDisplay& display) = 0;
  // A plot file was opened, by the name given here.
  virtual void plotFileOpened(const std::string& /*name*/) {}
  // The pattern cursor's readout changed, in one line of UTF-8; empty when the
  // cursor is hidden.
  virtual void readoutChanged(const std::string& /*readout*/) {}
};

}  // namespace qz
