// The engine of a program's option table: from its rows it builds the table
// getopt_long reads, reads each value as its row says, checks what goes with
// what, and gives the words that are not options (the operands). Options begin
// with "--" (or are the short forms the rows name); "--opt=value" and "--opt
// value" are alike, a long option may be shortened to any beginning no other
// option shares, and "--" ends them.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "options/option_entry.h"

namespace qz {

// A heading of --help and the group of options under it.
struct OptionHeading {
  OptionGroup group;
  std::string title;  // "Viewing, in a window or headless:"
};

// The forms of the command line (after the program's name, "[OPTION]...
// [FILE]..."), the first the usage line, and the headings of --help in their order.
struct CommandLineShape {
  std::string programName;
  std::vector<std::string> forms;
  std::vector<OptionHeading> headings;
};

struct Operand {
  std::string text;
  bool afterOptionsEnd = false;  // it came after the "--" that ended the options
};

// What a command line gave: which options, and the operands in their order.
// It keeps the table's names, so it outlives the table.
class ParsedLine {
 public:
  // Whether the option named (its long name) was given; the name must be one
  // of the table's (std::logic_error else).
  bool has(std::string_view name) const;
  bool ended() const { return ended_; }  // an option that ends them was met (--help)
  const std::vector<Operand>& operands() const { return operands_; }
  std::vector<std::string> operandTexts() const;

 private:
  friend class OptionSet;
  std::vector<std::string> names_;  // the long names of the table's rows
  std::vector<bool> given_;         // by row
  std::vector<Operand> operands_;
  bool ended_ = false;
};

class OptionSet {
 public:
  // Throws std::logic_error for a table at fault: a name twice, a relation or
  // heading naming what the table lacks.
  OptionSet(CommandLineShape shape, std::vector<OptionEntry> rows);

  // Reads the arguments after the program's name: each option's value is read
  // by its row and handed to `take` with the row's index, in the order given.
  // Throws UsageError with the reason for a bad option, a bad value or an
  // option given against a relation.
  using Take = std::function<void(std::size_t row, const OptionValue& value)>;
  ParsedLine parse(const std::vector<std::string>& arguments, const Take& take) const;

  const CommandLineShape& shape() const { return shape_; }
  const std::vector<OptionEntry>& rows() const { return rows_; }
  // The index of the row of a long name; std::logic_error when there is none.
  std::size_t rowNamed(std::string_view name) const;

 private:
  // What was given, by row: whether, and the text of its last value.
  struct Given {
    std::vector<bool> rows;
    std::vector<std::string> values;
  };
  void checkRelations(const Given& given) const;
  std::string reasonFor(const OptionRelation& relation, std::size_t row, std::string_view against,
                        const Given& given) const;
  std::string requirementText(std::string_view name) const;
  bool anyGiven(const std::vector<bool>& given, const std::vector<std::string_view>& names) const;
  std::string_view firstGivenAgainst(const OptionRelation& relation, std::size_t row, const Given& given) const;

  CommandLineShape shape_;
  std::vector<OptionEntry> rows_;
};

}  // namespace qz
