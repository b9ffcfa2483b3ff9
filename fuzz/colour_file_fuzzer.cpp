// Fuzzes the reading of the colour file's text. A finding is a crash, a
// sanitizer report, any exception, or colours that no key could give: the
// background 0 to 15, the other five 1 to 15. A file that gives colours reads
// back the same from the text the program would save for them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "colours/colour_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const qz::ColourScheme scheme = qz::coloursFromText(text);
  const auto values = scheme.inFileOrder();
  for (std::size_t i = 0; i < values.size(); ++i) {
    const int lowest = i == 0 ? 0 : 1;
    if (values[i] < lowest || values[i] > 15) std::abort();
  }
  if (qz::coloursFromText(qz::colourFileText(scheme)).inFileOrder() != values) std::abort();
  return 0;
}
