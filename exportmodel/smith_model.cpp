/*
 * Places every source's impedances on the Smith chart through smithPoint and tells whether any of
 * them lies beyond the rim.
 */
#include "exportmodel/smith_model.h"

namespace qz {

std::vector<SmithLocus> smithLoci(const ChartModel& model) {
  std::vector<SmithLocus> loci;
  for (std::size_t i = 0; i < model.sources.size(); ++i) {
    const ChartSource& source = model.sources[i];
    // Keeps the source's own index, so the locus matches its trace.
    SmithLocus locus{source.title, i, {}, model.axis};
    for (std::size_t j = 0; j < source.frequencies.size(); ++j) {
      // Positions and frequencies run in parallel, one place for each frequency.
      locus.points.push_back(smithPoint(source.positions[j], source.frequencies[j].impedance, model.lineImpedanceOhm));
    }
    loci.push_back(std::move(locus));
  }
  return loci;
}

bool anyBeyondRim(const std::vector<SmithLocus>& loci) {
  for (const SmithLocus& locus : loci) {
    for (const SmithPoint& point : locus.points) {
      if (point.beyondRim) return true;
    }
  }
  return false;
}

}  // namespace qz
