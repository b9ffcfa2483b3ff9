#include "app/nec_option_rows.h"

#include <cmath>

#include "app/program_option_values.h"
#include "necdata/nec_view_options.h"

// The rows name only what differs from the defaults (options/option_entry.h).
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace qz {
namespace {

using Kind = OptionRelation::Kind;

const OptionRelation varyNeeds{
    .kind = Kind::GoesWith, .options = {"report", "chart"}, .reason = "--vary goes with --report or --export --chart"};
const OptionRelation varyNotWith{.kind = Kind::Excludes,
                                 .options = {"sweep", "measured", "watch"},
                                 .reason = "--vary runs one deck: {given} does not go with it"};
// The plain deck is all that --expand does.
const OptionRelation expandAlone{
    .kind = Kind::Excludes,
    .groups = {OptionGroup::Viewer, OptionGroup::Watch, OptionGroup::Report, OptionGroup::Export, OptionGroup::Figure,
               OptionGroup::Chart, OptionGroup::NecSource},
    .reason = "--expand writes the plain deck: {given} does not go with it"};

}  // namespace

std::vector<OptionRow<ProgramOptions>> necOptionRows() {
  return {
      {nec::frequencyOption(true,
                            "the frequency of the run (else the first; with --report every one); all with --export "
                            "draws a trace each"),
       [](ProgramOptions& o, const OptionValue& v) {
         o.frequencyGiven = true;
         o.everyFrequency = v.isChoice();
         if (!v.isChoice()) o.nec.frequencyMhz = v.number();
       }},
      {nec::elevationOption(), [](ProgramOptions& o, const OptionValue& v) { o.nec.elevationDeg = v.number(); }},
      // 360 degrees is the azimuth 0.
      {nec::azimuthOption(),
       [](ProgramOptions& o, const OptionValue& v) { o.nec.azimuthDeg = std::fmod(v.number(), 360.0); }},
      {nec::polarizationOption(),
       [](ProgramOptions& o, const OptionValue& v) { o.nec.polarization = v.choice<nec::Polarization>(); }},
      {nec::stepOption(), [](ProgramOptions& o, const OptionValue& v) { o.nec.stepDeg = v.choice<int>(); }},
      // The runs of --vary at once too.
      {nec::jobsOption(),
       [](ProgramOptions& o, const OptionValue& v) {
         o.nec.jobs = static_cast<int>(v.number());
         o.jobs = static_cast<unsigned>(v.number());
       }},
      {{.name = "vary",
        .value = textValue("NAME=START:STOP:COUNT"),
        .group = OptionGroup::NecSource,
        .help = "run the deck once for each of COUNT values (2 to 1000) of its SY variable NAME, evenly from START to "
                "STOP, several runs at once: --report gives an entry for each value, --export --chart a chart against "
                "the variable (at --frequency, else the deck's first)",
        .relations = {&varyNeeds, &varyNotWith}},
       [](ProgramOptions& o, const OptionValue& v) { o.vary = variableSweepOf(v.text()); }},
      {{.name = "expand",
        .value = nonEmptyText("DECK", "needs a deck"),
        .group = OptionGroup::NecSource,
        .help = "write the plain NEC-2 deck that nec2c is given for DECK (its symbols and expressions worked out) to "
                "standard output, the deck reader's warnings to standard error",
        .relations = {&expandAlone}},
       [](ProgramOptions& o, const OptionValue& v) {
         o.command = ProgramCommand::Expand;
         o.expandDeck = v.text();
       }},
  };
}

}  // namespace qz
