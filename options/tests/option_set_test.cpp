// The engine of the option tables on a small table of its own: each kind of
// value with its bounds and refusals, the relations and their words, operands
// after "--", and the usage lines and help made from the rows.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "options/option_help.h"
#include "options/option_table.h"
#include "platform/processes/command_line.h"

// The rows name only what differs from the defaults (options/option_entry.h).
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace qz {
namespace {

enum class Shape { Round, Square };

struct Picked {
  bool loud = false;
  std::string title;
  std::string folder;
  double level = 0;
  double gain = 0;
  double load = 0;
  std::optional<double> frequency;
  bool everyFrequency = false;
  Shape shape = Shape::Round;
  std::vector<double> marks;
  double azimuth = 0, elevation = 0;
  int jobs = 0;
  bool help = false;
};

using Kind = OptionRelation::Kind;
const OptionRelation loudNeedsTitle{.kind = Kind::GoesWith, .options = {"title"}};
const OptionRelation shapeNeeds{.kind = Kind::GoesWith, .options = {"gain", "mark"}};
const OptionRelation markNeedsLoud{.kind = Kind::GoesWith, .options = {"loud"}};
const OptionRelation levelOrGain{.kind = Kind::ExcludeEachOther};
const OptionRelation noPictures{.kind = Kind::Excludes, .groups = {OptionGroup::Figure}};
const OptionRelation loadNotWithTitle{.kind = Kind::Excludes, .options = {"title"}, .unless = {"loud"}};
const OptionRelation jobsNotWithTextFolder{.kind = Kind::Excludes,
                                           .options = {"folder"},
                                           .whenValue = [](std::string_view v) { return v.ends_with(".txt"); },
                                           .reason = "{row} does not go with {given} {value}"};
const OptionRelation viewNotWithFrequency{
    .kind = Kind::Excludes, .options = {"frequency"}, .reason = "{rows} has its own angles: no {given} with it"};

OptionTable<Picked> table() {
  using Row = OptionRow<Picked>;
  return OptionTable<Picked>(
      {.programName = "tool",
       .forms = {"[OPTION]... FILE...", "--title TEXT [OPTION]... FILE"},
       .headings = {{OptionGroup::Viewer, "Plain:"}, {OptionGroup::Figure, "Pictures:"}, {OptionGroup::General, ""}}},
      std::vector<Row>{
          {{.name = "loud", .group = OptionGroup::Viewer, .help = "speak up", .relations = {&loudNeedsTitle}},
           [](Picked& p, const OptionValue&) { p.loud = true; }},
          {{.name = "title", .value = textValue("TEXT"), .group = OptionGroup::Viewer, .help = "the title"},
           [](Picked& p, const OptionValue& v) { p.title = v.text(); }},
          {{.name = "folder",
            .value = nonEmptyText("DIR", "needs a folder name"),
            .group = OptionGroup::Viewer,
            .help = "where it goes"},
           [](Picked& p, const OptionValue& v) { p.folder = v.text(); }},
          {{.name = "level",
            .value = numberValue("DB", {.lowest = 1, .highest = 100, .plainDecimal = true}, "dB"),
            .group = OptionGroup::Figure,
            .help = "a level",
            .relations = {&levelOrGain}},
           [](Picked& p, const OptionValue& v) { p.level = v.number(); }},
          {{.name = "gain",
            .value = numberValue("DB", {.lowest = 0.5, .highest = 50, .eitherSign = true}),
            .group = OptionGroup::Figure,
            .help = "a gain",
            .relations = {&levelOrGain}},
           [](Picked& p, const OptionValue& v) { p.gain = v.number(); }},
          {{.name = "load",
            .value = numberValue("OHMS", {.lowest = 0, .highest = 1e6, .aboveLowest = true}, {},
                                 "a load in ohms, more than 0"),
            .group = OptionGroup::Viewer,
            .help = "a load",
            .relations = {&noPictures, &loadNotWithTitle}},
           [](Picked& p, const OptionValue& v) { p.load = v.number(); }},
          {{.name = "frequency",
            .value = {.kind = ValueKind::Number,
                      .placeholder = "MHZ",
                      .bounds = {.lowest = 0, .aboveLowest = true},
                      .meaning = "MHZ (above 0) or all",
                      .choices = {{"all", 0}}},
            .group = OptionGroup::Viewer,
            .help = "a frequency"},
           [](Picked& p, const OptionValue& v) {
             p.everyFrequency = v.isChoice();
             if (!v.isChoice()) p.frequency = v.number();
           }},
          {{.name = "shape",
            .value = oneOf<Shape>({{"round", Shape::Round}, {"square", Shape::Square}}),
            .group = OptionGroup::Figure,
            .help = "the shape",
            .relations = {&shapeNeeds}},
           [](Picked& p, const OptionValue& v) { p.shape = v.choice<Shape>(); }},
          {{.name = "mark",
            .value = numberValue("DEG", {.lowest = -360, .highest = 360}, "degrees"),
            .group = OptionGroup::Figure,
            .help = "a mark, given as often as wanted",
            .relations = {&markNeedsLoud},
            .repeatable = true},
           [](Picked& p, const OptionValue& v) { p.marks.push_back(v.number()); }},
          {{.name = "view",
            .value = numberPair("AZ,EL", {.lowest = 0, .highest = 360}, {.lowest = -90, .highest = 90}, "degrees"),
            .group = OptionGroup::Figure,
            .help = "where it is seen from",
            .relations = {&viewNotWithFrequency}},
           [](Picked& p, const OptionValue& v) {
             p.azimuth = v.number();
             p.elevation = v.second();
           }},
          {{.name = "jobs",
            .value = numberValue("N", {.lowest = 1, .highest = 64, .wholeNumber = true}),
            .group = OptionGroup::Viewer,
            .help = "how many at once",
            .relations = {&jobsNotWithTextFolder}},
           [](Picked& p, const OptionValue& v) { p.jobs = static_cast<int>(v.number()); }},
          {{.name = "help", .shortName = 'h', .help = "show this help", .endsOptions = true},
           [](Picked& p, const OptionValue&) { p.help = true; }},
      });
}

std::string reasonOf(const std::vector<std::string>& arguments) {
  Picked picked;
  try {
    table().parse(arguments, picked);
  } catch (const UsageError& error) {
    return error.what();
  }
  return "taken";
}

TEST(OptionSet, ReadsEachKindOfValue) {
  Picked p;
  const ParsedLine line = table().parse({"--loud", "--title=T", "a", "--folder", "out", "--frequency", "14.2",
                                         "--shape", "square", "--mark", "10", "--mark=-30", "b"},
                                        p);
  EXPECT_TRUE(p.loud);
  EXPECT_EQ(p.title, "T");
  EXPECT_EQ(p.folder, "out");
  EXPECT_EQ(p.frequency, 14.2);
  EXPECT_FALSE(p.everyFrequency);
  EXPECT_EQ(p.shape, Shape::Square);
  EXPECT_EQ(p.marks, (std::vector<double>{10, -30})) << "a repeatable option keeps each value";
  EXPECT_EQ(line.operandTexts(), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(line.has("title"));
  EXPECT_FALSE(line.has("gain"));
  EXPECT_THROW(line.has("nosuch"), std::logic_error);

  Picked q;
  table().parse({"--gain", "-30", "--frequency", "all", "--fr=1", "--frequency", "all"}, q);
  EXPECT_EQ(q.gain, 30) << "either sign";
  Picked r;
  table().parse({"--level", "12.5", "--view", "90,-45"}, r);
  EXPECT_EQ(r.level, 12.5);
  EXPECT_EQ(r.azimuth, 90);
  EXPECT_EQ(r.elevation, -45);
  Picked s;
  table().parse({"--load", "75", "--jobs", "8"}, s);
  EXPECT_EQ(s.load, 75);
  EXPECT_EQ(s.jobs, 8);
  EXPECT_TRUE(q.everyFrequency) << "the word of a number, and the last use wins";
}

TEST(OptionSet, RefusesBadValuesWithTheRowsWords) {
  const struct {
    std::vector<std::string> arguments;
    std::string reason;
  } cases[] = {
      {{"--level", "0"}, "--level is 1 to 100 dB, not \"0\""},
      {{"--level", "100.5"}, "--level is 1 to 100 dB, not \"100.5\""},
      {{"--level", "1e1"}, "--level is 1 to 100 dB, not \"1e1\""},
      {{"--level", "+5"}, "--level is 1 to 100 dB, not \"+5\""},
      {{"--level", " 5"}, "--level is 1 to 100 dB, not \" 5\""},
      {{"--gain", "0.4"}, "--gain is 0.5 to 50, not \"0.4\""},
      {{"--gain", "-51"}, "--gain is 0.5 to 50, not \"-51\""},
      {{"--gain", "5dB"}, "--gain is 0.5 to 50, not \"5dB\""},
      {{"--gain="}, "--gain is 0.5 to 50, not \"\""},
      {{"--load", "0"}, "--load is a load in ohms, more than 0, not \"0\""},
      {{"--load", "nan"}, "--load is a load in ohms, more than 0, not \"nan\""},
      {{"--frequency", "inf"}, "--frequency is MHZ (above 0) or all, not \"inf\""},
      {{"--frequency", "All"}, "--frequency is MHZ (above 0) or all, not \"All\""},
      {{"--shape", "oval"}, "--shape is round|square, not \"oval\""},
      {{"--mark", "400"}, "--mark is -360 to 360 degrees, not \"400\""},
      {{"--view", "90"}, "--view is AZ,EL (0 to 360, -90 to 90 degrees), not \"90\""},
      {{"--view", "90,100"}, "--view is AZ,EL (0 to 360, -90 to 90 degrees), not \"90,100\""},
      {{"--view", "90,"}, "--view is AZ,EL (0 to 360, -90 to 90 degrees), not \"90,\""},
      {{"--jobs", "1.5"}, "--jobs is 1 to 64, not \"1.5\""},
      {{"--jobs", "0"}, "--jobs is 1 to 64, not \"0\""},
      {{"--folder", ""}, "--folder needs a folder name"},
      {{"--title"}, "--title needs a value"},
      {{"--loud=yes"}, "--loud takes no value"},
      {{"--nope"}, "unknown option --nope"},
      {{"-x"}, "unknown option -x"},
      {{"--l"}, "--l is the start of more than one option"},
  };
  for (const auto& c : cases) EXPECT_EQ(reasonOf(c.arguments), c.reason) << c.arguments.front();
}

TEST(OptionSet, RelationsRefuseInTheirWords) {
  const struct {
    std::vector<std::string> arguments;
    std::string reason;
  } cases[] = {
      {{"--loud"}, "--loud goes with --title"},
      {{"--shape", "square"}, "--shape goes with --gain or --title --loud --mark"},
      {{"--shape", "square", "--mark", "1"}, "--mark goes with --title --loud"},
      {{"--level", "5", "--gain", "5"}, "--level and --gain exclude each other"},
      {{"--gain", "5", "--load", "5"}, "--load does not go with --gain"},
      {{"--title", "T", "--load", "5"}, "--load does not go with --title"},
      {{"--title", "T", "--load", "5", "--loud"}, "taken"},
      {{"--frequency", "1", "--view", "1,1"}, "--view has its own angles: no --frequency with it"},
      {{"--view", "1,1", "--frequency", "1"}, "--view has its own angles: no --frequency with it"},
      {{"--loud", "--level", "5", "--gain", "5"}, "--level and --gain exclude each other"},
      {{"--title", "T", "--loud", "--mark", "1", "--shape", "round"}, "taken"},
      {{"--folder", "a.txt", "--jobs", "2"}, "--jobs does not go with --folder a.txt"},
      {{"--jobs", "2", "--folder", "b.png", "--folder", "a.txt"}, "--jobs does not go with --folder a.txt"},
      {{"--folder", "a.png", "--jobs", "2"}, "taken"},
      {{"--jobs", "2"}, "taken"},
  };
  for (const auto& c : cases) EXPECT_EQ(reasonOf(c.arguments), c.reason) << c.arguments.front();
}

TEST(OptionSet, AnOptionThatEndsThemLeavesTheRestUnread) {
  Picked p;
  const ParsedLine line = table().parse({"--title", "T", "-h", "--nope", "--loud"}, p);
  EXPECT_TRUE(line.ended());
  EXPECT_TRUE(p.help);
  EXPECT_FALSE(p.loud);
  EXPECT_EQ(reasonOf({"--nope", "--help"}), "unknown option --nope");
}

TEST(OptionSet, TellsOperandsAfterTheEndOfOptions) {
  const struct {
    std::vector<std::string> arguments;
    std::vector<bool> afterEnd;
  } cases[] = {
      {{"a", "b"}, {false, false}},
      {{"a", "--", "-b"}, {false, true}},
      {{"--", "a", "--loud"}, {true, true}},
      {{"--title", "--", "a"}, {false}},
      {{"--title", "--", "a", "--", "b"}, {false, true}},
      {{"a", "--title=x", "--", "b", "c"}, {false, true, true}},
  };
  for (const auto& c : cases) {
    Picked p;
    const ParsedLine line = table().parse(c.arguments, p);
    std::vector<bool> afterEnd;
    for (const Operand& operand : line.operands()) afterEnd.push_back(operand.afterOptionsEnd);
    EXPECT_EQ(afterEnd, c.afterEnd) << testing::PrintToString(c.arguments);
  }
}

TEST(OptionSet, RefusesATableAtFault) {
  const OptionRelation naming{.kind = Kind::GoesWith, .options = {"nosuch"}};
  const struct {
    const char* fault;
    std::vector<OptionEntry> rows;
  } cases[] = {
      {"a name twice", {{.name = "a"}, {.name = "a"}}},
      {"a short name twice", {{.name = "a", .shortName = 'a'}, {.name = "b", .shortName = 'a'}}},
      {"a relation naming no option", {{.name = "a", .relations = {&naming}}}},
      {"a group without heading", {{.name = "a", .group = OptionGroup::Chart}}},
  };
  for (const auto& c : cases) {
    EXPECT_THROW(OptionSet({.programName = "t", .forms = {"FILE"}, .headings = {{OptionGroup::General, ""}}}, c.rows),
                 std::logic_error)
        << c.fault;
  }
}

TEST(OptionHelp, UsageLinesAndGroupsFromTheTable) {
  const OptionTable<Picked> tool = table();
  const OptionSet& options = tool.options();
  EXPECT_EQ(usageText(options), "usage: tool [OPTION]... FILE...\n  or:  tool --title TEXT [OPTION]... FILE\n");
  const std::string help = optionsHelp(options);
  EXPECT_EQ(help.substr(0, help.find("Pictures:")),
            "Plain:\n"
            "  --loud                speak up\n"
            "  --title TEXT          the title\n"
            "  --folder DIR          where it goes\n"
            "  --load OHMS           a load\n"
            "  --frequency MHZ|all   a frequency\n"
            "  --jobs N              how many at once\n"
            "\n");
  EXPECT_NE(help.find("\n  --shape round|square  the shape\n"), std::string::npos) << help;
  EXPECT_NE(help.find("\n  --view AZ,EL          where it is seen from\n"), std::string::npos) << help;
  EXPECT_TRUE(help.ends_with("\n\n  -h, --help            show this help\n")) << help;
}

TEST(OptionHelp, WrapsWithinTheWidth) {
  const struct {
    std::string text;
    std::size_t firstColumn, width;
    std::string wrapped;
  } cases[] = {
      {"one two three", 0, 80, "one two three"},
      {"one two three", 4, 11, "one two\n    three"},
      {"one  two", 0, 80, "one two"},
      {"averyverylongword x", 4, 10, "averyverylongword\n    x"},
  };
  for (const auto& c : cases) EXPECT_EQ(wrappedText(c.text, c.firstColumn, 4, c.width), c.wrapped) << c.text;
  OptionEntry row{.name = "long-option-name", .value = textValue("QUANTITIES"), .help = std::string(20, 'x') + " y"};
  const OptionSet set({.programName = "t", .forms = {"X"}, .headings = {{OptionGroup::General, ""}}}, {row});
  EXPECT_EQ(optionsHelp(set, 45),
            "  --long-option-name QUANTITIES\n                        xxxxxxxxxxxxxxxxxxxx\n"
            "                        y\n");
}

}  // namespace
}  // namespace qz
