// Fuzzes the deck reader of the designers' dialect: deck text in, the plain
// NEC-2 deck or a DeckError out. A finding is a crash, a sanitizer report, a
// stack exhausted by nesting, any failure but ConversionError, a plain deck that
// read again is not itself, or one that does not end with its one EN card; and
// with its first symbol given a value from outside (a variable swept), a failure
// but ConversionError, or a plain deck without its one EN card.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "necdata/deck_expansion.h"
#include "necdata/nec_output.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string deck(reinterpret_cast<const char*>(data), size);
  qz::nec::PlainDeck plain;
  try {
    plain = qz::nec::expandDeck(deck);
  } catch (const qz::nec::ConversionError&) {
    return 0;
  }
  const std::string& text = plain.text;
  if (text.size() < 3 || text.compare(text.size() - 3, 3, "EN\n") != 0) std::abort();
  if (text.find("\nEN\n") != text.size() - 4 && text != "EN\n") std::abort();
  for (const std::string& warning : plain.warnings) {
    if (warning.find('\n') != std::string::npos) std::abort();
  }
  try {
    const qz::nec::PlainDeck again = qz::nec::expandDeck(text);
    if (again.text != text || again.lineImpedanceOhm) std::abort();
  } catch (const qz::nec::ConversionError&) {
    std::abort();  // what the reader wrote, it reads
  }
  if (!plain.symbols.empty()) {
    try {
      const qz::nec::PlainDeck varied = qz::nec::expandDeck(deck, qz::nec::SymbolSetting{plain.symbols.front(), -0.5});
      if (varied.symbols != plain.symbols) std::abort();
      if (varied.text.size() < 3 || varied.text.compare(varied.text.size() - 3, 3, "EN\n") != 0) std::abort();
    } catch (const qz::nec::ConversionError&) {
      // A value the deck cannot take (a count of -0.5 segments) is refused.
    }
  }
  return 0;
}
