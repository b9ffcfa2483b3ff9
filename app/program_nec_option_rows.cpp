/*
 * Builds the rows that carry a NEC source's view and run settings from the command line into
 * ProgramOptions: each pairs an option description from the nec helpers with a callback storing
 * the parsed value.
 */
#include "app/program_nec_option_rows.h"

#include <cmath>

#include "necdata/nec_view_options.h"

namespace qz {

std::vector<OptionRow<ProgramOptions>> necSourceRows() {
  return {
      {nec::frequencyOption(true,
                            "the frequency of the run (else the first; with --report every one); all with --export "
                            "draws a trace each"),
       [](ProgramOptions& o, const OptionValue& v) {
         // A choice word in place of a number sets everyFrequency and leaves nec.frequencyMhz
         // alone; a number such as 14.2 clears everyFrequency and is stored.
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
      {nec::jobsOption(), [](ProgramOptions& o, const OptionValue& v) { o.nec.jobs = static_cast<int>(v.number()); }},
  };
}

}  // namespace qz
