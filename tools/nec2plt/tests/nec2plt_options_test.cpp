// nec2plt's command line: options in both forms, -- and -, help and version,
// and the reason given for each usage error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/nec2plt/nec2plt_options.h"

namespace qz::nec {
namespace {

using Words = std::vector<std::string>;

// Turns a parse into text, the UsageError's message or "no error", so one comparison checks both
// that a command line is refused and why. An exception of any other type is not caught here and
// fails the test.
std::string reasonOf(const Words& words) {
  try {
    parseCommandLine(words);
  } catch (const UsageError& error) {
    return error.what();
  }
  return "no error";
}

TEST(CommandLine, OptionsWithValuesInBothForms) {
  // The second list holds the same settings as the first but puts the file names before --half and
  // --frequency, so it also checks that options are still taken after a file name.
  for (const Words& words : {Words{"--title", "My beam", "--elevation", "10", "--azimuth", "90", "--step", "2",
                                   "--half", "--frequency", "14.15", "d.nec", "o.plt"},
                             Words{"--title=My beam", "--elevation=10", "--azimuth=90", "--step=2", "d.nec", "o.plt",
                                   "--half", "--frequency=14.15"}}) {
    const CommandLine line = parseCommandLine(words);
    EXPECT_EQ(line.action, CommandLine::Action::Convert);
    EXPECT_EQ(line.options.title, "My beam");
    // An optional equals a plain number only when it holds that value, so an option that was
    // dropped fails here too.
    EXPECT_EQ(line.options.request.elevationDeg, 10.0);
    EXPECT_EQ(line.options.request.azimuthDeg, 90.0);
    EXPECT_EQ(line.options.request.stepDeg, 2);
    // Checked apart from the step itself, since a number alone cannot tell a step that was asked
    // for from a default.
    EXPECT_TRUE(line.options.stepGiven);
    EXPECT_TRUE(line.options.request.half);
    EXPECT_EQ(line.options.frequencyMhz, 14.15);
    EXPECT_EQ(line.options.deckPath, "d.nec");
    EXPECT_EQ(line.options.plotPath, "o.plt");
  }
}

TEST(CommandLine, DefaultsLeaveTheCutsToTheGreatestGain) {
  const CommandLine line = parseCommandLine({"d.nec", "o.plt"});
  EXPECT_FALSE(line.options.request.elevationDeg.has_value());
  EXPECT_FALSE(line.options.request.azimuthDeg.has_value());
  // With stepGiven false the conversion may follow the spacing of the rows it reads; a default
  // that set it would force a step on every output.
  EXPECT_FALSE(line.options.stepGiven) << "an output's own grid";
  EXPECT_FALSE(line.options.frequencyMhz.has_value());
  EXPECT_FALSE(line.options.eachFrequency);
}

TEST(CommandLine, APolarizationByItsName) {
  const struct {
    const char* name;
    Polarization polarization;
  } cases[] = {{"total", Polarization::Total},
               {"vertical", Polarization::Vertical},
               {"horizontal", Polarization::Horizontal},
               {"rhcp", Polarization::RightCircular},
               {"lhcp", Polarization::LeftCircular}};
  for (const auto& c : cases) {
    EXPECT_EQ(parseCommandLine({"--polarization", c.name, "d.nec", "o.plt"}).options.request.polarization,
              c.polarization)
        << c.name;
  }
  // Leaving the option out must give the same as naming "total".
  EXPECT_EQ(parseCommandLine({"d.nec", "o.plt"}).options.request.polarization, Polarization::Total);
}

TEST(CommandLine, AnOptionMayBeShortenedWhileItIsTheOnlyOneSoBegun) {
  // "--each" begins just one option, --each-frequency. "--fr" in UsageErrorsSayWhy begins both
  // --frequency and --from-output and is refused, so a new option starting with "--each" would
  // break this line.
  EXPECT_TRUE(parseCommandLine({"--each", "d.nec", "o.plt"}).options.eachFrequency);
}

TEST(CommandLine, FileNamesAfterTheEndOfOptionsAndStandardOutput) {
  // After "--" a word is a file name whatever it starts with: "-deck.nec" becomes the deck and
  // "--half" the plot file, and the option of that name must stay off.
  CommandLine line = parseCommandLine({"--", "-deck.nec", "--half"});
  EXPECT_EQ(line.options.deckPath, "-deck.nec");
  EXPECT_EQ(line.options.plotPath, "--half");
  EXPECT_FALSE(line.options.request.half);
  // --from-output stands in for the deck, so the single remaining word is the plot file. A lone
  // "-" counts as a name, not as an option.
  line = parseCommandLine({"--from-output", "run.out", "-"});
  EXPECT_EQ(line.options.fromOutput, "run.out");
  EXPECT_EQ(line.options.plotPath, standardOutputName);
  line = parseCommandLine({"--each-frequency", "d.nec", "o.plt"});
  EXPECT_TRUE(line.options.eachFrequency);
}

TEST(CommandLine, HelpAndVersion) {
  // These rows lack the two file names a conversion needs, so help and version must be settled
  // before the names are counted. In the third row --help also wins over the unknown --bogus
  // behind it.
  const struct {
    Words words;
    CommandLine::Action action;
  } cases[] = {
      {{"-h"}, CommandLine::Action::ShowHelp},
      {{"--help"}, CommandLine::Action::ShowHelp},
      {{"d.nec", "--help", "--bogus"}, CommandLine::Action::ShowHelp},
      {{"-V"}, CommandLine::Action::ShowVersion},
      {{"--version"}, CommandLine::Action::ShowVersion},
  };
  for (const auto& c : cases) EXPECT_EQ(parseCommandLine(c.words).action, c.action) << c.words.front();
}

TEST(CommandLine, UsageErrorsSayWhy) {
  // A word after an option that takes a value is its value even with a leading dash: "--azimuth
  // -30" fails on the range, not as an unknown option. "--azimuth=" gives an empty value, while a
  // final "--title" has none at all. "nan" must be refused explicitly by the rule, because a test
  // for "0 or less" is false for it.
  const struct {
    Words words;
    std::string reason;
  } cases[] = {
      {{"--bogus", "d.nec", "o.plt"}, "unknown option --bogus"},
      {{"d.nec", "o.plt", "--bogus=1"}, "unknown option --bogus"},
      {{"-x", "d.nec", "o.plt"}, "unknown option -x"},
      {{"--fr", "14", "d.nec", "o.plt"}, "--fr is the start of more than one option"},
      {{"--half=yes", "d.nec", "o.plt"}, "--half takes no value"},
      {{"d.nec", "o.plt", "--title"}, "--title needs a value"},
      // The options of a NEC-2 source's view are qzview's rows: its ranges and words.
      {{"--step", "3", "d.nec", "o.plt"}, "--step is 1|2, not \"3\""},
      {{"--polarization", "RHCP", "d.nec", "o.plt"},
       "--polarization is total|vertical|horizontal|rhcp|lhcp, not \"RHCP\""},
      {{"--elevation", "95", "d.nec", "o.plt"}, "--elevation is -90 to 90 degrees, not \"95\""},
      {{"--azimuth", "east", "d.nec", "o.plt"}, "--azimuth is 0 to 360 degrees, not \"east\""},
      {{"--azimuth=", "d.nec", "o.plt"}, "--azimuth is 0 to 360 degrees, not \"\""},
      {{"--azimuth", "400", "d.nec", "o.plt"}, "--azimuth is 0 to 360 degrees, not \"400\""},
      {{"--azimuth", "-30", "d.nec", "o.plt"}, "--azimuth is 0 to 360 degrees, not \"-30\""},
      {{"--frequency", "0", "d.nec", "o.plt"}, "--frequency is MHZ (above 0), not \"0\""},
      {{"--jobs", "0", "d.nec", "o.plt"}, "--jobs is a count of nec2c processes, from 1 to 1000000, not \"0\""},
      {{"--jobs", "-1", "d.nec", "o.plt"}, "--jobs is a count of nec2c processes, from 1 to 1000000, not \"-1\""},
      {{"--jobs", "many", "d.nec", "o.plt"}, "--jobs is a count of nec2c processes, from 1 to 1000000, not \"many\""},
      {{"--frequency", "nan", "d.nec", "o.plt"}, "--frequency is MHZ (above 0), not \"nan\""},
      {{"--frequency", "all", "d.nec", "o.plt"}, "--frequency is MHZ (above 0), not \"all\""},
      {{"d.nec"}, "a deck and a plot file name are needed"},
      {{"d.nec", "o.plt", "p.plt"}, "a deck and a plot file name are needed"},
      {{"--from-output", "r.out", "d.nec", "o.plt"},
       "--from-output FILE takes the place of the deck; one plot file name is needed"},
      {{"--frequency", "14", "--each-frequency", "d.nec", "o.plt"},
       "--frequency and --each-frequency exclude each other"},
      {{"--each-frequency", "d.nec", "-"}, "--each-frequency writes files; - is standard output"},
  };
  // Several rows begin with the same word; the expected reason in the failure message tells them
  // apart.
  for (const auto& c : cases) EXPECT_EQ(reasonOf(c.words), c.reason) << c.words.front();
}

}  // namespace
}  // namespace qz::nec
