// The fixture of the tests of --report: a scratch folder for the files they
// name, and the report of a command line with what it said on standard error.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/program_options.h"
#include "app/report_command.h"
#include "testsupport/scratch_directory.h"

namespace qz::testing {

class ReportFixture : public ::testing::Test {
 protected:
  std::string path(const std::string& name) const { return (dir / name).string(); }
  // The status of qzview --report ARGUMENTS; the report in `out`, the lines on
  // standard error in `errors`.
  int report(std::vector<std::string> arguments) {
    out.str("");
    errors.str("");
    arguments.insert(arguments.begin(), "--report");
    return runReport(parseProgramOptions(arguments), "", out, errors);
  }
  static std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }
  ScratchDirectory scratch;
  const std::filesystem::path dir = scratch.path();
  std::ostringstream out, errors;
};

}  // namespace qz::testing
