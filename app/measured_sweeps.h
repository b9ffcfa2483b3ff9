// Touchstone files as sources of --report and --export --chart: an analyser's
// sweep read as a sweep entry on the line, or the entry of a file that could
// not be read; and the measured sweeps of --measured, each on the line of the
// NEC-2 model it is set against.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/file_figures.h"
#include "analysis/sweep_comparison.h"

namespace qz {

// The entry of a Touchstone file: its sweep with the SWR on `lineImpedanceOhm`,
// or, for a file refused, its error ("line 12: reason"). A line on `errors` for
// the refusal and for each warning (a file renormalised to the line).
FileFigures touchstoneEntry(const std::string& name, double lineImpedanceOhm, std::ostream& errors);

// The line of the measured sweeps: that of the first NEC run read among
// `entries` (--z0, else its deck's), else --z0, else 50 ohms.
double measuredLineOhm(const std::vector<FileFigures>& entries, std::optional<double> optionOhm);

// Each file of --measured on that line, set against every NEC run of `entries`;
// a line on `errors` for each file refused and each warning of a comparison
// (sweeps that do not overlap).
std::vector<MeasuredFigures> measuredSweeps(const std::vector<std::string>& files,
                                            const std::vector<FileFigures>& entries, std::optional<double> optionOhm,
                                            std::ostream& errors);

}  // namespace qz
