// The command line of --vary and --expand: the value NAME=START:STOP:COUNT read
// into a sweep, and each bad value or use refused with its reason.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program_options.h"

namespace qz {
namespace {

// One accepted value of --vary and the four parts it must be read into. The test compares start
// and stop for exact equality, so they are written as the very numbers the text stands for.
struct ReadCase {
  std::string value;
  std::string name;
  double start;
  double stop;
  int count;
};

// The cases cover a falling range, a negative bound, an exponent, a name with an underscore and a
// digit, and both ends of COUNT's range, 2 and 1000. Their nearest refused neighbours, 1 and 1001,
// stand in the refusal test below.
TEST(VaryOptions, ReadsTheNameTheRangeAndTheCount) {
  const ReadCase cases[] = {
      {"L=4.9:5.3:9", "L", 4.9, 5.3, 9},
      {"half_len2=1e-1:-2.5:2", "half_len2", 0.1, -2.5, 2},
      {"x=-1:1:1000", "x", -1, 1, 1000},
      {"D=0:3.5:3", "D", 0, 3.5, 3},
  };
  for (const ReadCase& c : cases) {
    const ProgramOptions options = parseProgramOptions({"--report", "--vary", c.value, "beam.nec"});
    // ASSERT rather than EXPECT, because the lines below dereference the optional; a value that
    // was not read ends the test here.
    ASSERT_TRUE(options.vary) << c.value;
    EXPECT_EQ(options.vary->name, c.name) << c.value;
    // Exact equality holds for 1e-1 against 0.1 because both texts round to the same double.
    EXPECT_EQ(options.vary->start, c.start) << c.value;
    EXPECT_EQ(options.vary->stop, c.stop) << c.value;
    EXPECT_EQ(options.vary->count, c.count) << c.value;
  }
  // With no --jobs on the line the number depends on the machine, so only its lower bound can be
  // checked.
  EXPECT_GE(parseProgramOptions({"--report", "--vary", "L=1:2:3", "beam.nec"}).jobs, 1u) << "the processors online";
}

// COUNT counts values, not steps, so the step is (STOP - START) / (COUNT - 1): 4.9 to 5.3 in 5
// values gives 0.4 / 4 = 0.1. From 1 to -1 in 3 the step is -1, and the values fall.
TEST(VaryOptions, ValuesRunEvenlyFromStartToStopBothIncluded) {
  const std::pair<nec::VariableSweep, std::vector<double>> cases[] = {
      {{"L", 4.9, 5.3, 5}, {4.9, 5.0, 5.1, 5.2, 5.3}},
      {{"L", 1, -1, 3}, {1, 0, -1}},
      {{"L", 0.1, 0.3, 2}, {0.1, 0.3}},
      {{"L", 0, 1, 4}, {0, 0.333333333333, 0.666666666667, 1}},
  };
  for (const auto& [sweep, values] : cases) {
    // The vectors are compared double by double without a tolerance. A bare 1/3 would not equal
    // 0.333333333333, so the sweep has to give its values rounded to twelve digits, and 5.1 must
    // come out as the literal 5.1, free of the residue of repeated addition.
    EXPECT_EQ(sweep.values(), values) << sweep.start << " to " << sweep.stop << " in " << sweep.count;
  }
}

// Each row pairs a whole command line with the exact text of its refusal. The bad values come
// first: the shape, then the name, the numbers, the count and an empty range; after them come the
// options and files that --vary and --expand cannot be combined with.
TEST(VaryOptions, RefusesBadValuesAndUsesWithTheirReason) {
  // Some rows mark fine distinctions. A fourth part, as in 1:2:3:4, breaks the shape and is not
  // taken for a bad COUNT. A blank before a number, nan and the overflowing 1e999 are no numbers.
  // 0 and -0 compare equal, so they make no range. --expand with nothing after it and --expand
  // with an empty value get different reasons.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--report", "--vary", "L4.9:5.3:9", "b.nec"},
       "--vary is NAME=START:STOP:COUNT, such as L=4.9:5.3:9, not \"L4.9:5.3:9\""},
      {{"--report", "--vary", "L=4.9:5.3", "b.nec"},
       "--vary is NAME=START:STOP:COUNT, such as L=4.9:5.3:9, not \"L=4.9:5.3\""},
      {{"--report", "--vary", "L=1:2:3:4", "b.nec"},
       "--vary is NAME=START:STOP:COUNT, such as L=4.9:5.3:9, not \"L=1:2:3:4\""},
      {{"--report", "--vary", "=1:2:3", "b.nec"},
       "--vary names an SY variable (a letter, then letters, digits or _), not \"\""},
      {{"--report", "--vary", "2L=1:2:3", "b.nec"},
       "--vary names an SY variable (a letter, then letters, digits or _), not \"2L\""},
      {{"--report", "--vary", "L-1=1:2:3", "b.nec"},
       "--vary names an SY variable (a letter, then letters, digits or _), not \"L-1\""},
      {{"--report", "--vary", "L=a:2:3", "b.nec"}, "--vary's START and STOP are numbers, not \"a\""},
      {{"--report", "--vary", "L=1: 2:3", "b.nec"}, "--vary's START and STOP are numbers, not \" 2\""},
      {{"--report", "--vary", "L=1:nan:3", "b.nec"}, "--vary's START and STOP are numbers, not \"nan\""},
      {{"--report", "--vary", "L=1e999:2:3", "b.nec"}, "--vary's START and STOP are numbers, not \"1e999\""},
      {{"--report", "--vary", "L=1::3", "b.nec"}, "--vary's START and STOP are numbers, not \"\""},
      {{"--report", "--vary", "L=1:2:1", "b.nec"},
       "--vary's COUNT is a whole number of values from 2 to 1000, not \"1\""},
      {{"--report", "--vary", "L=1:2:1001", "b.nec"},
       "--vary's COUNT is a whole number of values from 2 to 1000, not \"1001\""},
      {{"--report", "--vary", "L=1:2:2.5", "b.nec"},
       "--vary's COUNT is a whole number of values from 2 to 1000, not \"2.5\""},
      {{"--report", "--vary", "L=1:2:", "b.nec"},
       "--vary's COUNT is a whole number of values from 2 to 1000, not \"\""},
      {{"--report", "--vary", "L=5.2:5.2:3", "b.nec"}, "--vary's START and STOP are the same: 5.2; give a range"},
      {{"--report", "--vary", "L=0:-0:3", "b.nec"}, "--vary's START and STOP are the same: 0; give a range"},
      {{"--vary", "L=1:2:3", "b.nec"}, "--vary goes with --report or --export --chart"},
      {{"--export", "b.png", "--vary", "L=1:2:3", "b.nec"}, "--vary goes with --report or --export --chart"},
      {{"--report", "--vary", "L=1:2:3", "a.nec", "b.nec"}, "--vary runs one deck: name one FILE.nec"},
      {{"--report", "--vary", "L=1:2:3", "b.out"}, "--vary runs a NEC-2 deck with SY variables (FILE.nec), not b.out"},
      {{"--report", "--vary", "L=1:2:3", "b.plt"}, "--vary runs a NEC-2 deck with SY variables (FILE.nec), not b.plt"},
      {{"--report", "--sweep", "--vary", "L=1:2:3", "b.nec"}, "--vary runs one deck: --sweep does not go with it"},
      {{"--report", "--measured", "m.s1p", "--vary", "L=1:2:3", "b.nec"},
       "--vary runs one deck: --measured does not go with it"},
      {{"--export", "c.png", "--chart", "gain", "--frequency", "all", "--vary", "L=1:2:3", "b.nec"},
       "a chart of --vary is drawn at one frequency: --frequency MHZ, not all"},
      {{"--report", "--watch", "b.nec", "--vary", "L=1:2:3"}, "--vary runs one deck: --watch does not go with it"},
      {{"--expand", "b.nec", "--watch", "b.nec"}, "--expand writes the plain deck: --watch does not go with it"},
      {{"--expand"}, "--expand needs a value"},
      {{"--expand", ""}, "--expand needs a deck"},
      {{"--expand", "b.nec", "c.nec"}, "--expand DECK writes one deck: no FILE after it"},
      {{"--expand", "b.nec", "--report"}, "--expand writes the plain deck: --report does not go with it"},
      {{"--expand", "b.nec", "--frequency", "14"}, "--expand writes the plain deck: --frequency does not go with it"},
      {{"--headless", "--expand", "b.nec"}, "--expand writes the plain deck: --headless does not go with it"},
  };
  for (const auto& [arguments, reason] : cases) {
    std::string joined;
    // The joined line only labels a failure, since many rows share the same reason.
    for (const std::string& argument : arguments) joined += argument + " ";
    try {
      parseProgramOptions(arguments);
      // Reached only when nothing was thrown; without it an accepted bad line would pass
      // unnoticed. It does not end the test, so the remaining rows still run.
      ADD_FAILURE() << "accepted: " << joined;
    } catch (const UsageError& error) {
      EXPECT_EQ(std::string(error.what()), reason) << joined;
    }
  }
}

TEST(VaryOptions, ExpandNamesTheDeck) {
  // The deck is the option's own value and lands in expandDeck; a further file name on the line is
  // refused, as the rows above check.
  const ProgramOptions options = parseProgramOptions({"--expand", "beam.nec"});
  EXPECT_EQ(options.command, ProgramCommand::Expand);
  EXPECT_EQ(options.expandDeck, "beam.nec");
}

}  // namespace
}  // namespace qz
