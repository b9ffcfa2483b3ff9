// How far a running nec2c has come, read from the part of its output file that
// it has written so far: the frequency of its last frequency heading, and
// whether it has printed NaN. Each look
// reads only what was added since the one before, a bounded amount at a time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "necdata/line_splitter.h"

namespace qz::nec {

class Nec2cProgress {
 public:
  explicit Nec2cProgress(std::filesystem::path output);
  // How far several runs have come together: the frequency one of them reached
  // last, and how many they have reached in all.
  static Nec2cProgress together(std::optional<double> frequencyMhz, int frequenciesReached);

  // Reads what nec2c has added to its output since the last look.
  void look();

  std::optional<double> frequencyMhz() const { return frequencyMhz_; }
  int frequenciesReached() const { return frequenciesReached_; }
  // The first line after a frequency heading that holds NaN, blanks squeezed:
  // nec2c then computes on without end or writes patterns of no numbers.
  const std::optional<std::string>& notANumber() const { return notANumber_; }

 private:
  void takeLine(const std::string& line);

  std::filesystem::path output_;
  std::uintmax_t offset_ = 0;
  LineSplitter lines_;
  bool readable_ = true;  // false once the output stops looking like nec2c's
  std::optional<double> frequencyMhz_;
  int frequenciesReached_ = 0;
  std::optional<std::string> notANumber_;
};

// "nec2c is still running (15 s), at 14.150 MHz (2 of 3)": the frequency when
// the output showed one, its number when the run has more than one.
std::string progressLine(long seconds, const Nec2cProgress& progress, int frequencyCount);

}  // namespace qz::nec
