// The view state: which cut is shown, as which kind of plot, on which radial
// scale, and down to which gain the rectangular plot reaches.
#pragma once

namespace qz {

struct ViewState {
  bool polarPlot = true;
  bool logScale = true;
  bool elevationView = false;
  float gainCutoff = -50.0f;
};

}  // namespace qz
