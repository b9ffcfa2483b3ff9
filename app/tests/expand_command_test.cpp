// The plain deck a deck becomes, as qzview writes it on request: the cards on
// standard output, the reader's warnings and its refusals on standard error.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/expand_command.h"
#include "testsupport/scratch_directory.h"

namespace qz {
namespace {

struct Expanded {
  int status;
  std::string out;
  std::string errors;
};

// The message texts hold the scratch directory's full path, which differs between runs. Each
// occurrence is cut down to beam.nec so that the tests can compare whole messages.
Expanded expanded(const testing::ScratchDirectory& scratch, const std::string& deck) {
  const std::string path = (scratch.path() / "beam.nec").string();
  std::ofstream(path, std::ios::binary) << deck;
  std::ostringstream out, errors;
  const int status = runExpand(path, out, errors);
  std::string told = errors.str();
  // Ends because the short name put in does not contain the full path, so every pass leaves one
  // occurrence fewer.
  for (std::size_t at; (at = told.find(path)) != std::string::npos;) told.replace(at, path.size(), "beam.nec");
  return {status, out.str(), told};
}

TEST(ExpandCommand, WritesThePlainDeckAndTheWarnings) {
  const testing::ScratchDirectory scratch;
  const Expanded e =
      expanded(scratch,
               "CM Beam\nCE\nSY len=5.2\nGW 1 31 0 -len 10 0 len 10 #14\nGE 0\n"
               "GN 2 0 0 0 13 0,005\nEX 0 1 16 0 1 0\nFR 0 1 0 0 14.2 0\nRP 0 1 1 1000 90 0 0 0\nZ0 75\nEN\n");
  EXPECT_EQ(e.status, 0);
  // The SY card is gone and its value stands in the GW card: -len becomes -5.2. The wire gauge #14
  // becomes a radius in metres, half of the 1.628 mm diameter, and 0,005 becomes 0.005.
  EXPECT_EQ(e.out,
            "CM Beam\nCE\nGW 1 31 0 -5.2 10 0 5.2 10 0.0008138633168957525\nGE 0\nGN 2 0 0 0 13 0.005\n"
            "EX 0 1 16 0 1 0\nFR 0 1 0 0 14.2 0\nRP 0 1 1 1000 90 0 0 0\nEN\n")
      << "the deck's own RP card kept, the Z0 card taken out";
  EXPECT_EQ(e.errors,
            "qzview: beam.nec: warning: line 6: decimal commas are read as decimal points, here and on every later "
            "card\n");
}

TEST(ExpandCommand, ADeckAtFaultWritesNothingAndSaysWhy) {
  const testing::ScratchDirectory scratch;
  const Expanded e = expanded(scratch, "GW 1 5 0 0 0 0 0 LEN .001\nGE\n");
  EXPECT_EQ(e.status, 1);
  EXPECT_EQ(e.out, "");
  // Columns count from 1: seven fields of one or two characters and their blanks fill columns 1 to
  // 17, so LEN starts at 18.
  EXPECT_EQ(e.errors, "qzview: beam.nec: line 1, column 18: LEN is not defined\n");
  std::ostringstream out, errors;
  // Called directly, since expanded() would first create the deck.
  EXPECT_EQ(runExpand((scratch.path() / "none.nec").string(), out, errors), 1);
  EXPECT_NE(errors.str().find("cannot read the deck"), std::string::npos) << errors.str();
}

}  // namespace
}  // namespace qz
