#include "tools/nec2plt/nec2plt_options.h"

#include "necdata/nec_view_options.h"
#include "options/option_help.h"
#include "platform/files/file_output.h"

// The rows name only what differs from the defaults (options/option_entry.h).
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace qz::nec {
namespace {

using Row = OptionRow<CommandLine>;

const OptionRelation oneFrequencyOrEach{.kind = OptionRelation::Kind::ExcludeEachOther};

OptionEntry withRelation(OptionEntry option, const OptionRelation* relation) {
  option.relations.push_back(relation);
  return option;
}

}  // namespace

const OptionTable<CommandLine>& commandLineTable() {
  static const OptionTable<CommandLine> options(
      {.programName = "nec2plt",
       .forms = {"[OPTION]... DECK.nec OUT.plt", "[OPTION]... --from-output FILE OUT.plt"},
       .headings = {{OptionGroup::Conversion, "The plot file:"},
                    {OptionGroup::NecSource, "The cuts (the options qzview has for NEC-2 sources):"},
                    {OptionGroup::General, "Help and version:"}}},
      std::vector<Row>{
          // The rows of a NEC-2 source's view first: --frequency is named before --each-frequency.
          {withRelation(frequencyOption(false, "one frequency of the sweep (else the first)"), &oneFrequencyOrEach),
           [](CommandLine& line, const OptionValue& v) { line.options.frequencyMhz = v.number(); }},
          {elevationOption(),
           [](CommandLine& line, const OptionValue& v) { line.options.request.elevationDeg = v.number(); }},
          {azimuthOption(),
           [](CommandLine& line, const OptionValue& v) { line.options.request.azimuthDeg = v.number(); }},
          {polarizationOption(),
           [](CommandLine& line, const OptionValue& v) {
             line.options.request.polarization = v.choice<Polarization>();
           }},
          {stepOption(),
           [](CommandLine& line, const OptionValue& v) {
             line.options.request.stepDeg = v.choice<int>();
             line.options.stepGiven = true;
           }},
          {jobsOption(),
           [](CommandLine& line, const OptionValue& v) { line.options.jobs = static_cast<int>(v.number()); }},
          {{.name = "title",
            .value = textValue("TEXT"),
            .group = OptionGroup::Conversion,
            .help = "the title line (else the deck's first comment)"},
           [](CommandLine& line, const OptionValue& v) { line.options.title = v.text(); }},
          {{.name = "half",
            .group = OptionGroup::Conversion,
            .help = "half patterns, 0 to 180 degrees (of a cut symmetric about the X axis)"},
           [](CommandLine& line, const OptionValue&) { line.options.request.half = true; }},
          {{.name = "each-frequency",
            .group = OptionGroup::Conversion,
            .help = "a plot file for each frequency of the sweep: OUT-FREQ.plt",
            .relations = {&oneFrequencyOrEach}},
           [](CommandLine& line, const OptionValue&) { line.options.eachFrequency = true; }},
          {{.name = "from-output",
            .value = textValue("FILE"),
            .group = OptionGroup::Conversion,
            .help = "a nec2c output made before, in place of the deck"},
           [](CommandLine& line, const OptionValue& v) { line.options.fromOutput = v.text(); }},
          {{.name = "help", .shortName = 'h', .help = "show this help and exit", .endsOptions = true},
           [](CommandLine& line, const OptionValue&) { line.action = CommandLine::Action::ShowHelp; }},
          {{.name = "version", .shortName = 'V', .help = "show the version and exit", .endsOptions = true},
           [](CommandLine& line, const OptionValue&) { line.action = CommandLine::Action::ShowVersion; }},
      });
  return options;
}

namespace {

// The last component of a path: what follows its last "/".
std::string lastComponent(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// OUT is a name the plot file is written under, never one that reads as an
// option (unless it came after "--"); with --each-frequency it is the stem of
// regular files, so not standard output, a device, a FIFO or a folder.
void checkPlotPath(const ConversionOptions& options, bool afterOptionsEnd) {
  const std::string& path = options.plotPath;
  if (path.empty()) throw UsageError("the plot file name is empty");
  const std::string name = lastComponent(path);
  if (!afterOptionsEnd && path != standardOutputName && !name.empty() && name.front() == '-') {
    throw UsageError("the plot file name \"" + path + "\" reads as an option; put -- before it");
  }
  // Writing the plot file would destroy what it is made from.
  const std::string& input = options.fromOutput.empty() ? options.deckPath : options.fromOutput;
  if (path != standardOutputName && sameExistingFile(path, input)) {
    throw UsageError("the plot file \"" + path + "\" is the " + (options.fromOutput.empty() ? "deck" : "nec2c output") +
                     " it would be made from; name another");
  }
  if (!options.eachFrequency) return;
  if (path == standardOutputName) throw UsageError("--each-frequency writes files; - is standard output");
  const PathKind kind = pathKindOf(path);
  if (name.empty() || kind == PathKind::Directory) {
    throw UsageError("--each-frequency writes files named after OUT; \"" + path + "\" is a folder");
  }
  if (kind == PathKind::Other) {
    throw UsageError("--each-frequency writes files named after OUT; \"" + path + "\" is no regular file");
  }
}

void takeFileNames(const std::vector<Operand>& names, ConversionOptions& options) {
  if (options.fromOutput.empty()) {
    if (names.size() != 2) throw UsageError("a deck and a plot file name are needed");
    options.deckPath = names[0].text;
  } else if (names.size() != 1) {
    throw UsageError("--from-output FILE takes the place of the deck; one plot file name is needed");
  }
  options.plotPath = names.back().text;
  checkPlotPath(options, names.back().afterOptionsEnd);
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  const ParsedLine parsed = commandLineTable().parse(arguments, line);
  if (!parsed.ended()) takeFileNames(parsed.operands(), line.options);
  return line;
}

std::string helpText() {
  const OptionSet& options = commandLineTable().options();
  return usageText(options) +
         "Turns the radiation pattern of a NEC-2 model into a plot file, with nec2c.\n"
         "An OUT.plt of - writes the plot file to standard output; -- ends the options.\n"
         "\n" +
         optionsHelp(options) +
         "\n"
         "Exit status: 0 written, 1 failed, 2 usage error.\n"
         "The manual: man nec2plt.\n";
}

}  // namespace qz::nec
