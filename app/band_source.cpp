#include "app/band_source.h"

#include <algorithm>
#include <numeric>

#include "app/nec_commands.h"
#include "app/nec_report.h"

namespace qz {

std::optional<BandPage> bandPageOf(const Antenna& antenna, std::optional<double> givenLineImpedanceOhm) {
  const nec::NecSource* source = necSourceOf(antenna);
  if (source == nullptr || source->frequencyCount() == 0) return std::nullopt;
  const std::vector<nec::FrequencyPattern>& patterns = source->run.output.patterns;
  // The run's order, put in rising frequency (a deck's frequency cards may
  // come in any order).
  std::vector<std::size_t> order(patterns.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return *patterns[a].frequencyMhz < *patterns[b].frequencyMhz; });
  BandPage page;
  page.title = source->title;
  page.lineImpedanceOhm = swrLineImpedanceOhm(source->run, givenLineImpedanceOhm);
  for (std::size_t k = 0; k < order.size(); ++k) {
    const nec::FrequencyPattern& pattern = patterns[order[k]];
    ImpedanceSample sample{*pattern.frequencyMhz, std::nullopt};
    if (!pattern.sources.empty()) {
      const std::complex<double> z = pattern.sources.front().impedance;
      sample.impedance = Impedance{z.real(), z.imag()};
    }
    page.samples.push_back(sample);
    if (order[k] == source->view.frequency) page.present = k;
  }
  return page;
}

}  // namespace qz
