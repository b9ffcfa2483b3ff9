#include "necdata/nec2c_progress.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string_view>
#include <utility>

namespace qz::nec {
namespace {

constexpr std::size_t longestLine = 4096;
constexpr std::size_t mostBytesALook = std::size_t{16} << 20;

// Whether a word of the line is NaN as C's printf writes it ("nan", "-NAN"),
// alone or as the imaginary part of a complex number ("NANj").
bool holdsNotANumber(const std::string& line) {
  std::istringstream in(line);
  std::string word;
  while (in >> word) {
    std::size_t start = word.front() == '-' || word.front() == '+' ? 1 : 0;
    std::string rest = word.substr(start);
    if (!rest.empty() && (rest.back() == 'j' || rest.back() == 'J')) rest.pop_back();
    if (rest.size() == 3 && (rest[0] | 0x20) == 'n' && (rest[1] | 0x20) == 'a' && (rest[2] | 0x20) == 'n') return true;
  }
  return false;
}

// The line with its runs of blanks made one, for a message.
std::string squeezed(const std::string& line) {
  std::istringstream in(line);
  std::string word, out;
  while (in >> word) out += (out.empty() ? "" : " ") + word;
  return out;
}

}  // namespace

Nec2cProgress::Nec2cProgress(std::filesystem::path output) : output_(std::move(output)), lines_(longestLine) {}

Nec2cProgress Nec2cProgress::together(std::optional<double> frequencyMhz, int frequenciesReached) {
  Nec2cProgress progress({});
  progress.readable_ = false;
  progress.frequencyMhz_ = frequencyMhz;
  progress.frequenciesReached_ = frequenciesReached;
  return progress;
}

void Nec2cProgress::look() {
  if (!readable_) return;
  std::ifstream in(output_, std::ios::binary);
  if (!in || !in.seekg(static_cast<std::streamoff>(offset_))) return;
  char buffer[1 << 16];
  std::size_t taken = 0;
  try {
    while (taken < mostBytesALook && in.read(buffer, sizeof buffer).gcount() > 0) {
      const auto got = static_cast<std::size_t>(in.gcount());
      lines_.feed(std::string_view(buffer, got), [this](const std::string& line) { takeLine(line); });
      taken += got;
      offset_ += got;
    }
  } catch (const LineTooLong&) {
    readable_ = false;
  }
}

void Nec2cProgress::takeLine(const std::string& line) {
  const std::size_t mark = line.find("FREQUENCY :");
  if (mark == std::string::npos) {
    // The comments nec2c echoes come before the first frequency; only numbers follow it.
    if (frequenciesReached_ > 0 && !notANumber_ && holdsNotANumber(line)) notANumber_ = squeezed(line);
    return;
  }
  ++frequenciesReached_;
  std::istringstream in(line.substr(mark + std::string_view("FREQUENCY :").size()));
  double value = 0;
  if (in >> value) {
    frequencyMhz_ = value;
  } else {
    frequencyMhz_.reset();
  }
}

std::string progressLine(long seconds, const Nec2cProgress& progress, int frequencyCount) {
  std::string line = "nec2c is still running (" + std::to_string(seconds) + " s)";
  if (const std::optional<double> frequency = progress.frequencyMhz()) {
    char text[48];
    std::snprintf(text, sizeof text, ", at %.3f MHz", *frequency);
    line += text;
    if (frequencyCount > 1) {
      line += " (" + std::to_string(progress.frequenciesReached()) + " of " + std::to_string(frequencyCount) + ")";
    }
  }
  return line;
}

}  // namespace qz::nec
