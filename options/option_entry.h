// One row of a program's option table, apart from where the program keeps its
// value: the option's names, the value it takes and how that value is read,
// the group --help shows it in, its help line, and what it goes with or
// excludes. The engine (options/option_set.h) builds the getopt table, the
// checks and their messages, the usage lines and --help from such rows.
#pragma once

#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qz {

// What the user wants to do with an option; --help lists the options group by
// group, under the headings the program gives them.
enum class OptionGroup { Viewer, Watch, Report, Export, Figure, Chart, NecSource, Conversion, General };

// One of the words a value may be, and the code the program reads it as.
struct OptionChoice {
  std::string_view name;
  int code;
};

enum class ValueKind {
  None,    // a flag: no value
  Text,    // any text: a title, a path, or a value the program reads itself
  Number,  // a number within bounds (or one of the choices, as a word: "all")
  Choice,  // one of the choices
  Pair,    // two numbers within bounds, "A,B"
};

// The numbers a value may be. Every number is finite; strtod reads it, so
// "1e1" and " 5" are numbers, unless plainDecimal asks for digits only.
struct NumberBounds {
  double lowest = -std::numeric_limits<double>::infinity();
  double highest = std::numeric_limits<double>::infinity();
  bool aboveLowest = false;   // the lowest itself is refused
  bool eitherSign = false;    // a number below 0 is read as its size (dB below 0, given either way)
  bool plainDecimal = false;  // digits with a decimal point or without: no sign, exponent or hexadecimal
  bool wholeNumber = false;   // no fraction: a count
};

struct ValueShape {
  ValueKind kind = ValueKind::None;
  std::string_view placeholder;  // "FILE", "DB", "AZ,EL"; a choice shows its names instead
  NumberBounds bounds;           // of a Number, and of the first of a Pair
  NumberBounds secondBounds;     // of the second of a Pair
  std::string_view unit;         // "dB", "degrees": a refusal says "1 to 100 dB"
  std::string_view meaning;      // what a refusal says the value is, in place of the bounds
  std::vector<OptionChoice> choices;
  std::string_view emptyReason;  // a Text that may not be empty: "needs a folder name"
};

// A flag, and values of each kind.
inline ValueShape noValue() { return {}; }
inline ValueShape textValue(std::string_view placeholder) {
  ValueShape shape;
  shape.kind = ValueKind::Text;
  shape.placeholder = placeholder;
  return shape;
}
inline ValueShape nonEmptyText(std::string_view placeholder, std::string_view emptyReason) {
  ValueShape shape = textValue(placeholder);
  shape.emptyReason = emptyReason;
  return shape;
}
inline ValueShape numberValue(std::string_view placeholder, NumberBounds bounds, std::string_view unit = {},
                              std::string_view meaning = {}) {
  ValueShape shape;
  shape.kind = ValueKind::Number;
  shape.placeholder = placeholder;
  shape.bounds = bounds;
  shape.unit = unit;
  shape.meaning = meaning;
  return shape;
}
inline ValueShape numberPair(std::string_view placeholder, NumberBounds first, NumberBounds second,
                             std::string_view unit = {}) {
  ValueShape shape = numberValue(placeholder, first, unit);
  shape.kind = ValueKind::Pair;
  shape.secondBounds = second;
  return shape;
}

// One of a list of words, each read as a value of T (an enumeration, a bool, an int).
template <typename T>
ValueShape oneOf(std::initializer_list<std::pair<std::string_view, T>> words) {
  ValueShape shape;
  shape.kind = ValueKind::Choice;
  for (const auto& [name, value] : words) shape.choices.push_back({name, static_cast<int>(value)});
  return shape;
}

// Tables name only the members of a row or relation that differ from their
// defaults, with designated initializers; GCC 12 warns of each member such an
// initializer leaves out (-Wmissing-field-initializers), so the files that
// hold tables turn that warning off.

// What an option goes with or excludes. Rows that share one relation are
// named together in its refusal ("--keys and --keys-file exclude each other").
struct OptionRelation {
  enum class Kind {
    GoesWith,          // refused unless one of `options` is given
    Excludes,          // refused with any of `options`, or any option of `groups`
    ExcludeEachOther,  // the rows that share it refuse each other
  };
  Kind kind;
  std::vector<std::string_view> options;  // long names, without "--"
  std::vector<OptionGroup> groups;
  std::vector<std::string_view> unless;  // Excludes holds only while none of these is given
  // Excludes holds only for a value of the option named for which this holds
  // (--export of a data file, not of a picture); for every value without it.
  bool (*whenValue)(std::string_view value) = nullptr;
  // The refusal, where the engine's words do not say it: "{rows}" stands for
  // the options that share the relation, "{row}" for the one of them given,
  // "{given}" for the one given against it and "{value}" for that one's value.
  std::string_view reason;
};

struct OptionEntry {
  std::string_view name;  // the long name, without "--"
  char shortName = '\0';
  ValueShape value;
  OptionGroup group = OptionGroup::General;
  std::string help;  // its line in --help, wrapped there
  std::vector<const OptionRelation*> relations;
  bool repeatable = false;   // each use adds a value: "[--marker DEG]..."
  bool endsOptions = false;  // --help, --version: what follows is not read
};

// The value of an option as its row read it.
class OptionValue {
 public:
  OptionValue() = default;
  explicit OptionValue(std::string text) : text_(std::move(text)) {}
  OptionValue(std::string text, double first, double second = 0)
      : text_(std::move(text)), first_(first), second_(second) {}
  OptionValue(std::string text, int choiceCode) : text_(std::move(text)), code_(choiceCode) {}

  const std::string& text() const { return text_; }
  double number() const { return first_; }  // a Number, or the first of a Pair
  double second() const { return second_; }
  bool isChoice() const { return code_.has_value(); }
  template <typename T>
  T choice() const {
    return static_cast<T>(code_.value());
  }

 private:
  std::string text_;
  double first_ = 0;
  double second_ = 0;
  std::optional<int> code_;
};

}  // namespace qz
