// Fuzzes nec2plt's reading of a NEC-2 card deck: its comment, the frequencies of
// its sweep and the deck handed to nec2c. The first byte picks the cut request,
// the rest is the deck. A finding is a crash, a sanitizer report, any failure but
// ConversionError, a sweep frequency that is not a finite number above 0 (nec2c
// would compute NaN at it without end), or a deck for nec2c that does not end
// with its one EN card.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/fuzzed_cut_request.h"
#include "necdata/nec_deck.h"
#include "necdata/nec_output.h"

namespace {

void checkEndsOnce(const std::string& cards) {
  std::istringstream in(cards);
  std::string line;
  int ends = 0;
  bool last = false;
  while (std::getline(in, line)) {
    last = line == "EN";
    ends += last;
  }
  if (ends != 1 || !last) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const qz::nec::CutRequest request = qz::fuzz::cutRequestOf(data[0]);
  const std::string deck(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string comment = qz::nec::deckComment(deck);
  if (comment.find('\n') != std::string::npos) std::abort();
  std::vector<double> sweep;
  try {
    sweep = qz::nec::deckFrequencies(deck);
  } catch (const qz::nec::ConversionError&) {
    return 0;
  }
  if (sweep.size() > static_cast<std::size_t>(qz::nec::mostSweepFrequencies)) std::abort();
  for (double frequency : sweep) {
    if (!std::isfinite(frequency) || frequency <= 0) std::abort();
  }
  checkEndsOnce(qz::nec::deckWithPatternCards(deck, request, sweep.size() > 1 ? sweep : std::vector<double>{}));
  return 0;
}
