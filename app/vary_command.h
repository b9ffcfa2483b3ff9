// qzview --vary NAME=START:STOP:COUNT: a symbolic deck run once for each value
// of one of its SY variables, several runs at once, for the report's entries
// (one per value) and the chart against the variable.
#pragma once

#include <ostream>
#include <vector>

#include "analysis/file_figures.h"
#include "app/program_options.h"
#include "plotdata/gain_unit.h"

namespace qz {

// How the runs go: a report takes every run, each at the frequencies asked for
// (--frequency, else all); a chart one frequency of each (--frequency, else
// the deck's first), and a run's failure stops the others.
enum class VariedUse { Report, Chart };

// The figures of each run of options.vary on the one deck options.files names,
// in the order of the values, each with its value; a failed run's entry has
// the reason. Before any run the deck is read and its variable checked: a
// UsageError when the deck defines no such variable, or none at all; a deck
// that cannot be read gives one failed entry, without a value. The deck
// reader's and the model's warnings are told on `errors` once each, and the
// progress of the runs once they take over a second.
std::vector<FileFigures> variedFigures(const ProgramOptions& options, const GainUnit& unit, VariedUse use,
                                       std::ostream& errors);

// "qzview: DECK: L = 5.1: REASON" for a failed entry of variedFigures.
void tellVariedFailure(const FileFigures& entry, std::ostream& errors);

}  // namespace qz
