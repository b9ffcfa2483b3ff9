// The deck reader of the designers' dialect on a large deck: 1 000 SY cards,
// each giving a name from the one before it, and 10 000 wire and load cards
// whose every field is an expression of those names, read and turned into the
// plain deck nec2c is given (nec2c itself not run).
#include <benchmark/benchmark.h>

#include <string>

#include "necdata/deck_expansion.h"

namespace qz {
namespace {

std::string largeDialectDeck() {
  std::string deck = "CM A deck of symbols and expressions\nCE\nSY s0=0.5, r=1.5*MM\n";
  for (int i = 1; i < 1000; ++i) {
    deck += "SY s" + std::to_string(i) + "=s" + std::to_string(i - 1) + "*1.0001+SIN(" + std::to_string(i) +
            ")/1000 ' step " + std::to_string(i) + "\n";
  }
  for (int i = 0; i < 9000; ++i) {
    const std::string s = "s" + std::to_string(i % 1000);
    deck += "GW " + std::to_string(i + 1) + " 2*5+1 -" + s + " " + std::to_string(i) + "*0.1 10 " + s + " (" +
            std::to_string(i) + "+1)*0.1 10+" + s + "/2 r\n";
  }
  deck += "GE 0\nGN 2 0 0 0 13 0.005\nEX 0 1 6 0 1 0\n";
  for (int i = 0; i < 997; ++i)
    deck += "LD 5 " + std::to_string(i + 1) + " 0 0 5.8E7*MAX(1, s" + std::to_string(i) + ")\n";
  deck += "FR 0 1 0 0 14.2 0\nEN\n";
  return deck;
}

void readAndExpandLargeDeck(benchmark::State& state) {
  const std::string deck = largeDialectDeck();
  for (auto _ : state) {
    nec::PlainDeck plain = nec::expandDeck(deck);
    benchmark::DoNotOptimize(plain.text.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(deck.size()));
}
BENCHMARK(readAndExpandLargeDeck)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace qz
