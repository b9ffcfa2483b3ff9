// The result of one nec2c run as a value, read from its output file: the first
// comment line and, for each frequency that has radiation pattern tables, the
// frequency, the antenna environment (ground), the input parameters of its
// sources and the rows of those tables. The reading is bounded: a file that is
// not a nec2c output is refused early, and a huge one at a limit.
#pragma once

#include <cmath>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "necdata/pattern_rows.h"
#include "necdata/structure.h"
#include "necdata/structure_reader.h"

namespace qz::nec {

// One line of nec2c's ANTENNA INPUT PARAMETERS table: a source (a voltage
// source, or the segment of a current source) and what it feeds in.
struct SourceParameters {
  int tag = 0;
  int segment = 0;
  std::complex<double> voltage;    // volts
  std::complex<double> current;    // amperes
  std::complex<double> impedance;  // ohms: R + jX
  double powerWatts = 0;
};

// The tables nec2c printed for one frequency (tables before any frequency line
// have no frequency). Tables of directive gains (an RP card with D=1), which
// leave the losses out, are not kept: only their rows are counted.
struct FrequencyPattern {
  std::optional<double> frequencyMhz;
  std::vector<std::string> environment;  // lines of the ANTENNA ENVIRONMENT block
  std::vector<SourceParameters> sources;
  PatternRows rows;
  std::size_t directiveGainRows = 0;
  FrequencyCurrents currents;  // the structure's currents and loads at this frequency
};

struct NecOutput {
  std::string firstComment;
  std::vector<FrequencyPattern> patterns;  // the frequencies with pattern rows, in output order
  // Frequencies that nec2c computed (a heading and input parameters) without
  // printing a pattern for them, and those whose only patterns are of
  // directive gains.
  std::vector<double> frequenciesWithoutPattern;
  std::vector<double> frequenciesWithDirectiveGainsOnly;
  // Whether nec2c's closing line (TOTAL RUN TIME) is the last line: without
  // it the output was cut short, or nec2c stopped before its end.
  bool complete = false;
  // The frequency of the last frequency line, where an output cut short ends.
  std::optional<double> lastFrequencyMhz;
  // The structures the output describes (one, unless the deck holds NX cards).
  std::vector<Structure> structures;
};

// The structure nec2c printed for a frequency's tables: the one before them,
// else the last; none in an output without segmentation data.
inline const Structure* structureOf(const NecOutput& output, const FrequencyPattern& pattern) {
  if (output.structures.empty()) return nullptr;
  return &output.structures[pattern.currents.structure.value_or(output.structures.size() - 1)];
}

class ConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The most of a nec2c output that is read, and its longest line. nec2c's lines
// are under 150 characters; a sweep over the whole sphere at 1 degree takes
// about 8 MB a frequency.
inline constexpr std::size_t largestNecOutputBytes = std::size_t{1} << 30;
inline constexpr std::size_t longestNecOutputLine = 4096;
// nec2c's heading comes first; a text without it this early is something else.
inline constexpr int headingWithinLines = 100;
// The most pattern rows held (1000 frequencies over the whole sphere at 1
// degree, 181 x 360 directions each, in under a gigabyte as PatternRows holds
// them; a deck's run takes them from several outputs, each within the size
// limit), frequencies with patterns and source lines kept.
inline constexpr std::size_t mostFrequenciesAtOneDegree = 1000;
inline constexpr std::size_t wholeSphereRows = 181 * 360;
inline constexpr std::size_t mostPatternRows = mostFrequenciesAtOneDegree * wholeSphereRows;
inline constexpr std::size_t mostFrequencyPatterns = 10'000;
inline constexpr std::size_t mostSourceLines = 100'000;

// Takes a nec2c output line by line. Throws ConversionError "SOURCE is not a
// nec2c output: ..." as soon as the heading fails to come.
class NecOutputParser {
 public:
  explicit NecOutputParser(std::string source) : source_(source), structure_(std::move(source)) {}
  void addLine(const std::string& line);
  NecOutput finish();

 private:
  enum class Section { None, Comments, Environment, InputHeader, Input, PatternHeader, Pattern };
  // What the gain columns of the pattern table being read hold, by its heading.
  struct TableColumns {
    bool directive = false;   // DIRECTIVE GAINS, not POWER GAINS
    bool majorMinor = false;  // MAJOR and MINOR axis, not VERTC and HORIZ
  };
  FrequencyPattern& current();
  void closeBlock();  // keeps the block when it has pattern rows
  bool addPatternRow(const std::string& line);
  void addSectionLine(const std::string& line);

  std::string source_;
  StructureReader structure_;  // the tables of the structure, currents and loads
  NecOutput output_;
  std::optional<FrequencyPattern> block_;  // the frequency being read
  std::size_t rowCount_ = 0;
  std::size_t sourceCount_ = 0;
  Section section_ = Section::None;
  TableColumns columns_;
  int headerLines_ = 0;
  int linesBeforeHeading_ = 0;
  bool headingSeen_ = false;
};

// A nec2c output from a stream or a regular file; source names it in messages
// about its content, as "SOURCE is not a nec2c output: ...".
NecOutput parseNecOutput(std::istream& in, const std::string& source = "the nec2c output",
                         std::size_t largestBytes = largestNecOutputBytes);
NecOutput readNecOutputFile(const std::string& path, const std::string& source);

// Throws ConversionError "SOURCE is cut short: ..." for an output without
// nec2c's closing line.
void requireComplete(const NecOutput& output, const std::string& source);

// A short description of the ground for the plot file: exactly "FREE SPACE" for
// a model in free space.
std::string groundDescription(const std::vector<std::string>& environment);
bool isFreeSpace(const std::vector<std::string>& environment);

}  // namespace qz::nec
