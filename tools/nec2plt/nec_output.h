// What nec2plt takes from a nec2c output file: the first comment line and, for
// each frequency that has radiation pattern tables, the frequency, the antenna
// environment (ground) and the rows of those tables. The reading is bounded: a
// file that is not a nec2c output is refused early, and a huge one at a limit.
#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace qz::nec {

// One row of a radiation pattern table: direction in NEC's angles (theta from
// the zenith, phi from the x axis) and the total power gain in dBi.
struct PatternRow {
  double theta;
  double phi;
  double totalGainDbi;
};

// NEC's value for a direction without radiation.
inline constexpr double noRadiationDb = -999.99;

// The tables nec2c printed for one frequency (tables before any frequency line
// have no frequency).
struct FrequencyPattern {
  std::optional<double> frequencyMhz;
  std::vector<std::string> environment;  // lines of the ANTENNA ENVIRONMENT block
  std::vector<PatternRow> rows;
};

struct NecOutput {
  std::string firstComment;
  std::vector<FrequencyPattern> patterns;  // the frequencies with pattern rows, in output order
};

class ConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The most of a nec2c output that nec2plt reads, and its longest line. nec2c's
// lines are under 150 characters; a sweep over the whole sphere at 1 degree
// takes under 10 MiB a frequency.
inline constexpr std::size_t largestNecOutputBytes = std::size_t{1} << 30;
inline constexpr std::size_t longestNecOutputLine = 4096;
// nec2c's heading comes first; a text without it this early is something else.
inline constexpr int headingWithinLines = 100;
// The most pattern rows (about as many as 1 GiB of nec2c output holds) and
// frequencies with patterns that nec2plt keeps.
inline constexpr std::size_t mostPatternRows = 10'000'000;
inline constexpr std::size_t mostFrequencyPatterns = 10'000;

// Takes a nec2c output line by line. Throws ConversionError "SOURCE is not a
// nec2c output: ..." as soon as the heading fails to come.
class NecOutputParser {
 public:
  explicit NecOutputParser(std::string source) : source_(std::move(source)) {}
  void addLine(const std::string& line);
  NecOutput finish();

 private:
  enum class Section { None, Comments, Environment, PatternHeader, Pattern };
  FrequencyPattern& current();
  void closeBlock();  // keeps the block when it has pattern rows
  void addSectionLine(const std::string& line);

  std::string source_;
  NecOutput output_;
  std::optional<FrequencyPattern> block_;  // the frequency being read
  std::size_t rowCount_ = 0;
  Section section_ = Section::None;
  int headerLines_ = 0;
  int linesBeforeHeading_ = 0;
  bool headingSeen_ = false;
};

// A nec2c output from a stream or a regular file; source names it in messages
// about its content, as "SOURCE is not a nec2c output: ...".
NecOutput parseNecOutput(std::istream& in, const std::string& source = "the nec2c output",
                         std::size_t largestBytes = largestNecOutputBytes);
NecOutput readNecOutputFile(const std::string& path, const std::string& source);

// A short description of the ground for the plot file: exactly "FREE SPACE" for
// a model in free space.
std::string groundDescription(const std::vector<std::string>& environment);
bool isFreeSpace(const std::vector<std::string>& environment);

}  // namespace qz::nec
