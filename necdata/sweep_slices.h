// A sweep run as slices of its frequencies, each a deck of its own with an FR
// card a frequency as the whole sweep's deck has them, so that each slice
// computes exactly what the whole run computes at its frequencies; and the
// slices' outputs joined again into the one output of the whole run.
#pragma once

#include <cstddef>
#include <vector>

#include "necdata/nec_output.h"

namespace qz::nec {

// The most frequencies a slice holds at the step, so that its output (rows
// over the whole sphere of about 122 bytes each, and a frequency's other
// tables) stays within largestNecOutputBytes.
std::size_t mostFrequenciesASlice(int stepDeg);

// The frequencies in slices of the sweep's order: as many as the jobs (at
// most one a frequency), more when a slice would hold more than
// mostFrequenciesASlice; their sizes differ by one at most.
std::vector<std::vector<double>> sweepSlices(const std::vector<double>& frequencies, int jobs, int stepDeg);

// The slices' outputs as one, in their order: the first's comment, every
// frequency's tables, and each slice's structures, which its tables name.
NecOutput joinedOutputs(std::vector<NecOutput> slices);

}  // namespace qz::nec
