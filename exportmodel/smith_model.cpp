#include "exportmodel/smith_model.h"

namespace qz {

std::vector<SmithLocus> smithLoci(const ChartModel& model) {
  std::vector<SmithLocus> loci;
  for (std::size_t i = 0; i < model.sources.size(); ++i) {
    SmithLocus locus{model.sources[i].title, i, {}};
    for (const FrequencyFigures& frequency : model.sources[i].frequencies) {
      locus.points.push_back(smithPoint(*frequency.frequencyMhz, frequency.impedance, model.lineImpedanceOhm));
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
