#include "options/option_set.h"

#include <getopt.h>

#include <algorithm>
#include <stdexcept>

#include "options/value_reading.h"
#include "platform/processes/command_line.h"

namespace qz {
namespace {

// Long options carry codes above every character, so that a short form can
// have the character itself.
constexpr int firstLongCode = 256;

std::string optionName(std::string_view name) { return "--" + std::string(name); }

// "--a", "--a and --b", "--a, --b and --c".
std::string joinedNames(const std::vector<std::string>& names, std::string_view last = " and ") {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? std::string(last) : ", ";
    text += names[i];
  }
  return text;
}

void replaceAll(std::string& text, std::string_view field, const std::string& value) {
  for (std::size_t at = text.find(field); at != std::string::npos; at = text.find(field, at + value.size())) {
    text.replace(at, field.size(), value);
  }
}

}  // namespace

bool ParsedLine::has(std::string_view name) const {
  const auto row = std::find(names_.begin(), names_.end(), name);
  if (row == names_.end()) throw std::logic_error("the option table has no --" + std::string(name));
  return given_[static_cast<std::size_t>(row - names_.begin())];
}

std::vector<std::string> ParsedLine::operandTexts() const {
  std::vector<std::string> texts;
  for (const Operand& operand : operands_) texts.push_back(operand.text);
  return texts;
}

OptionSet::OptionSet(CommandLineShape shape, std::vector<OptionEntry> rows)
    : shape_(std::move(shape)), rows_(std::move(rows)) {
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const OptionEntry& row = rows_[i];
    if (rowNamed(row.name) != i) throw std::logic_error("--" + std::string(row.name) + " is in the table twice");
    for (std::size_t j = 0; j < i; ++j) {
      if (row.shortName != '\0' && rows_[j].shortName == row.shortName) {
        throw std::logic_error("-" + std::string(1, row.shortName) + " is in the table twice");
      }
    }
    for (const OptionRelation* relation : row.relations) {
      for (std::string_view name : relation->options) rowNamed(name);
      for (std::string_view name : relation->unless) rowNamed(name);
    }
    const auto heading = [&row](const OptionHeading& h) { return h.group == row.group; };
    if (std::none_of(shape_.headings.begin(), shape_.headings.end(), heading)) {
      throw std::logic_error("--" + std::string(row.name) + " is in a group without a heading");
    }
  }
  if (shape_.forms.empty()) throw std::logic_error(shape_.programName + " has no form of its command line");
}

std::size_t OptionSet::rowNamed(std::string_view name) const {
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (rows_[i].name == name) return i;
  }
  throw std::logic_error("the option table of " + shape_.programName + " has no --" + std::string(name));
}

namespace {

// The table getopt_long reads, made from the rows: its names must outlive it.
struct GetoptTable {
  std::vector<std::string> names;
  std::string shortOptions = ":";  // ':' first: a missing value is told apart
  std::vector<option> longOptions;

  explicit GetoptTable(const std::vector<OptionEntry>& rows) {
    for (const OptionEntry& row : rows) {
      names.emplace_back(row.name);
      const bool takesValue = row.value.kind != ValueKind::None;
      if (row.shortName != '\0') shortOptions += std::string(1, row.shortName) + (takesValue ? ":" : "");
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const int hasValue = rows[i].value.kind == ValueKind::None ? no_argument : required_argument;
      longOptions.push_back({names[i].c_str(), hasValue, nullptr, firstLongCode + static_cast<int>(i)});
    }
    longOptions.push_back({nullptr, 0, nullptr, 0});
  }
};

// The words after the options, each told whether it stood after the "--" that
// ended them. getopt_long moves the words about, so a word is told by where it
// is stored; a "--" that was an option's value ended nothing.
std::vector<Operand> operandsOf(const std::vector<std::string>& words, const std::vector<char*>& argv, int first,
                                const std::vector<const char*>& values) {
  const auto indexOf = [&words](const char* word) {
    for (std::size_t i = 0; i < words.size(); ++i) {
      if (words[i].data() == word) return i;
    }
    return words.size();
  };
  std::size_t end = words.size();
  if (first >= 2) {
    const char* before = argv[static_cast<std::size_t>(first - 1)];
    if (std::string_view(before) == "--" && std::find(values.begin(), values.end(), before) == values.end()) {
      end = indexOf(before);
    }
  }
  std::vector<Operand> operands;
  for (std::size_t i = static_cast<std::size_t>(first); i + 1 < argv.size(); ++i) {
    operands.push_back({argv[i], end < words.size() && indexOf(argv[i]) > end});
  }
  return operands;
}

}  // namespace

ParsedLine OptionSet::parse(const std::vector<std::string>& arguments, const Take& take) const {
  std::vector<std::string> words = {shape_.programName};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const int count = static_cast<int>(words.size());
  const GetoptTable table(rows_);

  ParsedLine line;
  line.names_ = table.names;
  line.given_.assign(rows_.size(), false);
  Given given{{}, std::vector<std::string>(rows_.size())};
  std::vector<const char*> values;  // where option values are stored
  opterr = 0;                       // the one usage line is the program's
  optind = 0;                       // 0, not 1: getopt_long starts afresh for each command line
  for (int code;
       (code = getopt_long(count, argv.data(), table.shortOptions.c_str(), table.longOptions.data(), nullptr)) != -1;) {
    if (code == '?' || code == ':') {
      throw UsageError(
          refusedOptionReason(code, argv[static_cast<std::size_t>(optind - 1)], optopt, table.longOptions.data()));
    }
    const auto shortForm = [code](const OptionEntry& r) { return r.shortName == code; };
    const auto row = static_cast<std::size_t>(
        code >= firstLongCode ? code - firstLongCode
                              : std::find_if(rows_.begin(), rows_.end(), shortForm) - rows_.begin());
    if (optarg) values.push_back(optarg);
    const OptionValue value = readOptionValue(rows_[row], optarg ? optarg : "");
    line.given_[row] = true;
    given.values[row] = optarg ? optarg : "";
    take(row, value);
    if (rows_[row].endsOptions) {
      line.ended_ = true;
      return line;
    }
  }
  line.operands_ = operandsOf(words, argv, optind, values);
  given.rows = line.given_;
  checkRelations(given);
  return line;
}

bool OptionSet::anyGiven(const std::vector<bool>& given, const std::vector<std::string_view>& names) const {
  return std::any_of(names.begin(), names.end(), [&](std::string_view name) { return given[rowNamed(name)]; });
}

// The option given that the relation of `row` refuses, or nothing.
std::string_view OptionSet::firstGivenAgainst(const OptionRelation& relation, std::size_t row,
                                              const Given& givenLine) const {
  using Kind = OptionRelation::Kind;
  const std::vector<bool>& given = givenLine.rows;
  for (std::size_t j = 0; j < rows_.size(); ++j) {
    if (j == row || !given[j]) continue;
    const OptionEntry& other = rows_[j];
    const auto shares = [&relation](const OptionRelation* r) { return r == &relation; };
    if (relation.kind == Kind::ExcludeEachOther &&
        std::any_of(other.relations.begin(), other.relations.end(), shares)) {
      return other.name;
    }
  }
  if (relation.kind != Kind::Excludes || anyGiven(given, relation.unless)) return {};
  for (std::string_view name : relation.options) {
    const std::size_t named = rowNamed(name);
    if (given[named] && (!relation.whenValue || relation.whenValue(givenLine.values[named]))) return name;
  }
  if (relation.whenValue) return {};
  for (std::size_t j = 0; j < rows_.size(); ++j) {
    const bool inGroup =
        std::find(relation.groups.begin(), relation.groups.end(), rows_[j].group) != relation.groups.end();
    if (j != row && given[j] && inGroup) return rows_[j].name;
  }
  return {};
}

// Exclusions first, then what the options given need, each in the order of
// the table.
void OptionSet::checkRelations(const Given& given) const {
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (!given.rows[i]) continue;
    for (const OptionRelation* relation : rows_[i].relations) {
      const std::string_view against = firstGivenAgainst(*relation, i, given);
      if (!against.empty()) throw UsageError(reasonFor(*relation, i, against, given));
    }
  }
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (!given.rows[i]) continue;
    for (const OptionRelation* relation : rows_[i].relations) {
      if (relation->kind == OptionRelation::Kind::GoesWith && !anyGiven(given.rows, relation->options)) {
        throw UsageError(reasonFor(*relation, i, {}, given));
      }
    }
  }
}

// An option as what it needs shows it: "--export --chart" for one that goes
// with --export alone.
std::string OptionSet::requirementText(std::string_view name) const {
  std::string text = optionName(name);
  for (std::size_t depth = 0; depth < rows_.size(); ++depth) {
    const OptionEntry& row = rows_[rowNamed(name)];
    const auto single = std::find_if(row.relations.begin(), row.relations.end(), [](const OptionRelation* r) {
      return r->kind == OptionRelation::Kind::GoesWith && r->options.size() == 1;
    });
    if (single == row.relations.end()) break;
    name = (*single)->options.front();
    text = optionName(name) + " " + text;
  }
  return text;
}

std::string OptionSet::reasonFor(const OptionRelation& relation, std::size_t row, std::string_view given,
                                 const Given& givenLine) const {
  std::vector<std::string> sharing;
  for (const OptionEntry& entry : rows_) {
    if (std::find(entry.relations.begin(), entry.relations.end(), &relation) != entry.relations.end()) {
      sharing.push_back(optionName(entry.name));
    }
  }
  const bool one = sharing.size() == 1;
  std::string reason(relation.reason);
  if (reason.empty()) {
    switch (relation.kind) {
      case OptionRelation::Kind::GoesWith: {
        std::vector<std::string> alternatives;
        for (std::string_view name : relation.options) alternatives.push_back(requirementText(name));
        reason = std::string("{rows} ") + (one ? "goes" : "go") + " with " + joinedNames(alternatives, " or ");
        break;
      }
      case OptionRelation::Kind::Excludes:
        reason = std::string("{rows} ") + (one ? "does" : "do") + " not go with {given}";
        break;
      case OptionRelation::Kind::ExcludeEachOther: reason = "{rows} exclude each other"; break;
    }
  }
  replaceAll(reason, "{rows}", joinedNames(sharing));
  replaceAll(reason, "{row}", optionName(rows_[row].name));
  replaceAll(reason, "{value}", given.empty() ? std::string() : givenLine.values[rowNamed(given)]);
  replaceAll(reason, "{given}", given.empty() ? std::string() : optionName(given));
  return reason;
}

}  // namespace qz
