// The cuts a NEC pattern holds whole, and the cuts of a view taken from it by
// one rule, for the viewer and nec2plt alike. An azimuth cut needs a row at
// every azimuth of its points at its elevation (at a pole, one printed for each
// azimuth: the zenith of a single plane is no ring), an elevation cut a row at
// every elevation of its points at its azimuth (over ground, those above it).
// A cut asked for that the pattern does not hold whole is an error naming what
// it holds. A cut not asked for lies where the gain is greatest: the azimuth
// cut at the elevation of the greatest gain, the elevation cut at the azimuth
// where the azimuth cut peaks; where the pattern lacks that cut, at the one of
// the cuts it holds whole whose gain is greatest; where it holds none, the cut
// is left out.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "necdata/pattern_cuts.h"
#include "plotdata/pattern_cut.h"

namespace qz::nec {

// The step of the grid the directions of a nec2c output lie on, 1 or 2
// degrees: the step its cuts are taken at. Throws ConversionError naming
// another grid.
int gridStepDeg(const PatternTable& table, double frequencyMhz);

// Whether the pattern holds the cut at the angle (an azimuth cut's elevation,
// an elevation cut's azimuth) whole, at the request's step and span.
bool holdsCut(const PatternTable& table, PatternCut cut, double angleDeg, const CutRequest& request);

// The nearest angle beyond fromDeg, upwards (direction +1) or downwards (-1),
// at which the pattern holds the cut whole: elevations end at the poles,
// azimuths go round. Nothing where there is none.
std::optional<double> nextWholeCut(const PatternTable& table, PatternCut cut, double fromDeg, int direction,
                                   const CutRequest& request);

// What the pattern holds, for a message about a cut it lacks: "it holds
// azimuth cuts at elevations 0 to 45 only", or without any such cut whole "it
// holds azimuth 0 only" (the azimuths of its rows, as printed), "it holds
// elevation 10 at azimuths 0 to 359 only" (the elevations and azimuths).
std::string heldCutsText(const PatternTable& table, PatternCut cut, const CutRequest& request);

// The cuts of the request at the frequency (which messages name). Throws
// ConversionError for a cut asked for that the pattern does not hold whole, for
// a pattern that holds neither cut whole, and for a cut without radiation of
// the polarisation, which is left out only where it is the elevation cut.
PatternCuts extractCuts(const PatternTable& table, const CutRequest& request, double frequencyMhz);

}  // namespace qz::nec
