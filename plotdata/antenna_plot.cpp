/*
 * Copies the working plot into one antenna's slot, overwriting only the cut elements on the plot's
 * angle step. At step 2 the odd degrees keep what the slot held before.
 */
#include "antenna_plot.h"

namespace qz {

void storeLoadedPlot(PlotStore& store, bool secondAntennaShown) {
  const AntennaPlot& loaded = store.workingPlot;
  AntennaPlot& slot = secondAntennaShown ? store.secondAntenna : store.firstAntenna;
  PlotCut azimuth = slot.azimuthCut;
  PlotCut elevation = slot.elevationCut;
  // A step of 0 would keep the loop from ending, so it counts as 1.
  const int step = loaded.angleStep > 0 ? loaded.angleStep : 1;
  for (int i = 0; i < cutSize; i += step) {
    azimuth[static_cast<std::size_t>(i)] = loaded.azimuthCut[static_cast<std::size_t>(i)];
    elevation[static_cast<std::size_t>(i)] = loaded.elevationCut[static_cast<std::size_t>(i)];
  }
  // This assignment also replaces both cuts, so the merged copies must be put back after it.
  slot = loaded;
  slot.azimuthCut = azimuth;
  slot.elevationCut = elevation;
}

}  // namespace qz
