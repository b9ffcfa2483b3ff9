/*
 * Builds the option rows through which a command line describes what to show of a NEC-2 source.
 * Each function returns a fresh OptionEntry by value and keeps no state, so the calls need no
 * order. A row joins the option's name, the shape and range of its value, the group NecSource and
 * the help text. The polarization row takes its words from polarizationName in pattern_cuts.cpp.
 */
#include "necdata/nec_view_options.h"

#include "necdata/pattern_cuts.h"

// The rows name only what differs from the defaults (options/option_entry.h).
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace qz::nec {

OptionEntry frequencyOption(bool everyFrequency, std::string help) {
  // Zero is outside the accepted range, and it is also the choice code that "all" takes below.
  ValueShape value = numberValue("MHZ", {.lowest = 0, .aboveLowest = true}, {},
                                 everyFrequency ? "MHZ (above 0) or all" : "MHZ (above 0)");
  if (everyFrequency) value.choices = {{"all", 0}};
  return {.name = "frequency", .value = value, .group = OptionGroup::NecSource, .help = std::move(help)};
}

OptionEntry elevationOption() {
  return {.name = "elevation",
          .value = numberValue("DEG", {.lowest = -90, .highest = 90}, "degrees"),
          .group = OptionGroup::NecSource,
          .help = "the elevation of the azimuth cut, -90 to 90 (else where the gain is greatest)"};
}

OptionEntry azimuthOption() {
  return {.name = "azimuth",
          .value = numberValue("DEG", {.lowest = 0, .highest = 360}, "degrees"),
          .group = OptionGroup::NecSource,
          .help = "the azimuth of the elevation cut, 0 to 360 (else where the azimuth cut peaks)"};
}

OptionEntry polarizationOption() {
  ValueShape value;
  value.kind = ValueKind::Choice;
  // The code of each choice is the enumerator's own integer, so a cast turns it back into a
  // Polarization. A new enumerator must be added to this list to be offered.
  for (Polarization polarization : {Polarization::Total, Polarization::Vertical, Polarization::Horizontal,
                                    Polarization::RightCircular, Polarization::LeftCircular}) {
    value.choices.push_back({polarizationName(polarization), static_cast<int>(polarization)});
  }
  return {.name = "polarization",
          .value = value,
          .group = OptionGroup::NecSource,
          .help =
              "the gain of the cuts: the total (default), its vertical or horizontal part, or its right- or "
              "left-hand circular part"};
}

OptionEntry stepOption() {
  // Both steps divide 180 and 360 evenly, which the point counts of the cuts rely on.
  return {.name = "step",
          .value = oneOf<int>({{"1", 1}, {"2", 2}}),
          .group = OptionGroup::NecSource,
          .help = "degrees between the points of the cuts (default 1); a deck is run at that step"};
}

OptionEntry jobsOption() {
  return {.name = "jobs",
          .value = numberValue("N", {.lowest = 1, .highest = 1e6, .wholeNumber = true}, {},
                               "a count of nec2c processes, from 1 to 1000000"),
          .group = OptionGroup::NecSource,
          .help =
              "nec2c processes that run a deck's sweep at once, a slice of its frequencies each (default: one "
              "for each online processor; never more than the frequencies)"};
}

}  // namespace qz::nec
