// The view state: what the pattern display shows and how, which antenna and page
// are shown, and the normalisation offsets of the two antennas.
#pragma once

namespace qz {

struct ViewState {
  bool polarPlot = true;
  bool logScale = true;
  bool elevationView = false;
  float gainCutoff = -50.0f;
  bool comparisonMode = false;
  bool normalizeGain = false;
  bool secondAntennaShown = false;
  int displayPage = 0;
  float firstAzimuthOffset = 0, firstElevationOffset = 0;
  float secondAzimuthOffset = 0, secondElevationOffset = 0;
  bool redrawBoth = false;
  bool firstIsReference = false;
  bool helpBoxOnFirst = false;
  bool helpBoxOnSecond = false;
};

}  // namespace qz
