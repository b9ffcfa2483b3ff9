/*
 * Checks that oneLineJson joins a document into a single line without touching the text inside its
 * strings.
 */
#include "app/watch_outputs.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

TEST(WatchOutputs, AJsonDocumentOnOneLine) {
  struct Case {
    std::string document;
    std::string line;
  };
  // Line breaks go with the indentation after them, blanks within strings stay, and the result
  // ends in exactly one line end.
  const Case cases[] = {
      {"{\"files\": [\n  {\"file\": \"a b\",\n   \"cuts\": []}]}\n",
       "{\"files\": [{\"file\": \"a b\",\"cuts\": []}]}\n"},
      {"{\"title\": \"two  blanks\\nand an escaped line end\"}",
       "{\"title\": \"two  blanks\\nand an escaped line end\"}\n"},
      {"[]\n\n", "[]\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(oneLineJson(c.document), c.line) << c.document;
}

}  // namespace
}  // namespace qz
