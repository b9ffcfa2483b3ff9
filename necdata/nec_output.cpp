// Reads nec2c's output: a parser that takes it line by line, fed through the
// bounds on line length and size from a stream or a regular file. Pattern rows
// are most of an output, so they are read first (pattern_row_text.h).
#include "necdata/nec_output.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string_view>

#include "necdata/line_splitter.h"
#include "necdata/number_cursor.h"
#include "necdata/pattern_row_text.h"
#include "platform/files/file_input.h"

namespace qz::nec {
namespace {

std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The banner at the top of every nec2c output.
constexpr const char* necHeading = "NUMERICAL ELECTROMAGNETICS CODE";

// Bounds on what is kept, so that memory stays in proportion to a real output:
// an environment block of nec2c has a few lines of its 132-column page.
constexpr std::size_t mostEnvironmentLines = 16;
constexpr std::size_t longestEnvironmentLine = 132;

// nec2c's closing line; other NEC-2 programs end with a line of the same words.
bool isClosingLine(const std::string& line) { return contains(line, "RUN TIME"); }

bool isBlank(const std::string& line) { return line.find_first_not_of(" \t\r\f") == std::string::npos; }

// tag, segment, voltage, current, impedance, admittance (real and imaginary
// parts) and power: a line of the ANTENNA INPUT PARAMETERS table.
std::optional<SourceParameters> sourceLine(const std::string& line) {
  NumberCursor in(line);
  double values[11];
  for (double& value : values) {
    const std::optional<double> number = in.next();
    if (!number) return std::nullopt;
    value = *number;
  }
  constexpr double largestNumber = 1e9;  // a tag or segment number
  if (std::fabs(values[0]) > largestNumber || std::fabs(values[1]) > largestNumber) return std::nullopt;
  SourceParameters source;
  source.tag = static_cast<int>(values[0]);
  source.segment = static_cast<int>(values[1]);
  source.voltage = {values[2], values[3]};
  source.current = {values[4], values[5]};
  source.impedance = {values[6], values[7]};
  source.powerWatts = values[10];
  return source;
}

// The number after the colon (or another of marks) of a line such as
// "CONDUCTIVITY:  5.000E-03 MHOS/METER".
std::optional<double> valueAfterColon(const std::string& line, const char* marks = ":") {
  const std::size_t colon = line.find_first_of(marks);
  if (colon == std::string::npos) return std::nullopt;
  std::istringstream in(line.substr(colon + 1));
  double value;
  if (!(in >> value)) return std::nullopt;
  return value;
}

std::string shortNumber(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4g", value);
  return text;
}

// The kind of a radial ground screen: "4 RADIALS" from nec2c's "4 WIRES". Only a
// count of digits is taken over, so no other text of the output (a line end, a
// Ctrl-Z that would end the plot file) reaches the plot file's ground line.
std::string radialsKind(const std::string& count) {
  constexpr std::size_t longestCount = 4;
  const bool digits = !count.empty() && count.size() <= longestCount &&
                      std::all_of(count.begin(), count.end(), [](unsigned char c) { return std::isdigit(c); });
  return digits ? count + " RADIALS" : "RADIALS";
}

}  // namespace

void NecOutputParser::addLine(const std::string& line) {
  if (!headingSeen_) {
    if (contains(line, necHeading)) {
      headingSeen_ = true;
    } else if (++linesBeforeHeading_ >= headingWithinLines) {
      throw ConversionError(source_ + " is not a nec2c output: no nec2c heading in its first " +
                            std::to_string(headingWithinLines) + " lines");
    }
    return;
  }
  // Within a table, a row is the common case and never one of the headings.
  if ((section_ == Section::Pattern || section_ == Section::PatternHeader) && addPatternRow(line)) {
    output_.complete = false;
    return;
  }
  if (!isBlank(line)) output_.complete = isClosingLine(line);
  if (structure_.addLine(line, output_.structures, current().currents)) return;
  if (contains(line, "---- COMMENTS ----")) {
    section_ = Section::Comments;
  } else if (contains(line, "FREQUENCY :") || contains(line, "FREQUENCY=")) {
    // Each frequency starts a block; its ground is the one before until nec2c
    // prints an environment of its own.
    std::vector<std::string> environment = current().environment;
    closeBlock();
    current().environment = std::move(environment);
    current().frequencyMhz = valueAfterColon(line, ":=");
    output_.lastFrequencyMhz = current().frequencyMhz;
    section_ = Section::None;
  } else if (contains(line, "ANTENNA ENVIRONMENT")) {
    // An environment after the block's tables belongs to no table of it.
    const bool fresh = current().rows.empty();
    if (fresh) current().environment.clear();
    section_ = fresh ? Section::Environment : Section::None;
  } else if (contains(line, "ANTENNA INPUT PARAMETERS")) {
    current();
    section_ = Section::InputHeader;
    headerLines_ = 0;
  } else if (contains(line, "RADIATION PATTERNS")) {
    current().rows.startTable();
    section_ = Section::PatternHeader;
    columns_ = {};
    headerLines_ = 0;
  } else {
    addSectionLine(line);
  }
}

FrequencyPattern& NecOutputParser::current() {
  if (!block_) block_.emplace();
  return *block_;
}

void NecOutputParser::closeBlock() {
  if (block_ && !block_->rows.empty()) {
    if (output_.patterns.size() == mostFrequencyPatterns) {
      throw ConversionError(source_ + " has more than " + std::to_string(mostFrequencyPatterns) + " frequencies");
    }
    block_->rows.close();
    output_.patterns.push_back(std::move(*block_));
  } else if (block_ && block_->frequencyMhz && block_->directiveGainRows > 0 &&
             output_.frequenciesWithDirectiveGainsOnly.size() < mostFrequencyPatterns) {
    output_.frequenciesWithDirectiveGainsOnly.push_back(*block_->frequencyMhz);
  } else if (block_ && block_->frequencyMhz && !block_->sources.empty() &&
             output_.frequenciesWithoutPattern.size() < mostFrequencyPatterns) {
    output_.frequenciesWithoutPattern.push_back(*block_->frequencyMhz);
  }
  block_.reset();
}

bool NecOutputParser::addPatternRow(const std::string& line) {
  const std::optional<PrintedPatternRow> row = readPatternRow(line);
  if (!row) return false;
  section_ = Section::Pattern;
  if (columns_.directive) {
    ++current().directiveGainRows;
    return true;
  }
  if (++rowCount_ > mostPatternRows) {
    throw ConversionError(source_ + " has more than " + std::to_string(mostPatternRows) +
                          " pattern rows, the most that are held (" + std::to_string(mostFrequenciesAtOneDegree) +
                          " frequencies over the whole sphere at 1 degree)");
  }
  current().rows.push_back(keptRow(*row, columns_.majorMinor));
  return true;
}

void NecOutputParser::addSectionLine(const std::string& line) {
  const std::string text = trimmed(line);
  switch (section_) {
    case Section::Comments:
      if (!text.empty() && output_.firstComment.empty()) output_.firstComment = text;
      if (contains(line, "STRUCTURE SPECIF")) section_ = Section::None;  // the geometry follows
      break;
    case Section::Environment:
      if (text.empty()) {
        section_ = Section::None;
      } else if (current().environment.size() < mostEnvironmentLines) {
        current().environment.push_back(text.substr(0, longestEnvironmentLine));
      }
      break;
    case Section::InputHeader:
    case Section::Input:
      if (auto source = sourceLine(line)) {
        if (++sourceCount_ > mostSourceLines) {
          throw ConversionError(source_ + " has more than " + std::to_string(mostSourceLines) + " source lines");
        }
        current().sources.push_back(*source);
        section_ = Section::Input;
      } else if (section_ == Section::Input || ++headerLines_ > 4) {
        section_ = Section::None;
      }
      break;
    case Section::PatternHeader:
      // The heading says what the gain columns hold.
      if (contains(line, "DIRECTIVE GAINS")) columns_.directive = true;
      if (contains(line, "MAJOR") && contains(line, "MINOR")) columns_.majorMinor = true;
      if (++headerLines_ > 6) section_ = Section::None;
      break;
    case Section::Pattern:
      // Not a row (rows are taken before the headings are looked for).
      section_ = Section::None;
      break;
    case Section::None: break;
  }
}

NecOutput NecOutputParser::finish() {
  if (!headingSeen_) throw ConversionError(source_ + " is not a nec2c output: no nec2c heading");
  closeBlock();
  return std::move(output_);
}

namespace {

// Feeds chunks of a stream or file through the line bounds into the parser.
class BoundedFeed {
 public:
  BoundedFeed(const std::string& source, std::size_t largestBytes)
      : source_(source), largestBytes_(largestBytes), parser_(source) {}

  void add(std::string_view chunk) {
    total_ += chunk.size();
    if (total_ > largestBytes_) {
      throw ConversionError(source_ + " is larger than the limit of " + sizeText(largestBytes_) +
                            " for a nec2c output");
    }
    try {
      lines_.feed(chunk, [this](const std::string& line) { parser_.addLine(line); });
    } catch (const LineTooLong& error) {
      throw ConversionError(source_ + " is not a nec2c output: " + error.what());
    }
  }

  NecOutput finish() {
    lines_.finish([this](const std::string& line) { parser_.addLine(line); });
    return parser_.finish();
  }

 private:
  const std::string& source_;
  std::size_t largestBytes_;
  NecOutputParser parser_;
  LineSplitter lines_{longestNecOutputLine};
  std::size_t total_ = 0;
};

constexpr std::size_t chunkBytes = std::size_t{1} << 16;

}  // namespace

NecOutput parseNecOutput(std::istream& in, const std::string& source, std::size_t largestBytes) {
  BoundedFeed feed(source, largestBytes);
  std::string buffer(chunkBytes, '\0');
  while (in) {
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    feed.add(std::string_view(buffer.data(), static_cast<std::size_t>(in.gcount())));
  }
  return feed.finish();
}

NecOutput readNecOutputFile(const std::string& path, const std::string& source) {
  try {
    RegularFileReader file(path);
    BoundedFeed feed(source, largestNecOutputBytes);
    std::string buffer(chunkBytes, '\0');
    while (const std::size_t got = file.read(buffer.data(), buffer.size())) {
      feed.add(std::string_view(buffer.data(), got));
    }
    return feed.finish();
  } catch (const FileReadError& error) {
    if (error.reason() == FileReadError::Reason::NotRegularFile) {
      throw ConversionError(source + " is not a nec2c output: not a regular file");
    }
    throw ConversionError("cannot read the nec2c output file " + path + ": " + error.message());
  }
}

void requireComplete(const NecOutput& output, const std::string& source) {
  if (output.complete) return;
  std::string where;
  if (output.lastFrequencyMhz) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", *output.lastFrequencyMhz);
    where = ", after the frequency line of " + std::string(text) + " MHz";
  }
  throw ConversionError(source + " is cut short: it ends before nec2c's closing line (TOTAL RUN TIME)" + where +
                        "; nec2c stopped early, or the file was not written whole");
}

bool isFreeSpace(const std::vector<std::string>& environment) {
  for (const std::string& line : environment) {
    if (contains(line, "GROUND")) return false;
  }
  return true;
}

std::string groundDescription(const std::vector<std::string>& environment) {
  // Short enough (at most 23 characters) for the polar plot to show it whole:
  // the kind of ground, then its relative dielectric constant and conductivity.
  if (isFreeSpace(environment)) return "FREE SPACE";
  std::optional<double> dielectric, conductivity;
  std::string kind = "REAL GROUND";
  for (const std::string& line : environment) {
    if (contains(line, "PERFECT GROUND")) kind = "PERFECT GROUND";
    if (contains(line, "SOMMERFELD")) kind = "SOMMERFELD";
    if (contains(line, " WIRES")) kind = radialsKind(trimmed(line.substr(0, line.find(" WIRES"))));
    if (contains(line, "DIELECTRIC CONST:") && !contains(line, "COMPLEX")) dielectric = valueAfterColon(line);
    if (contains(line, "CONDUCTIVITY:")) conductivity = valueAfterColon(line);
  }
  if (kind == "PERFECT GROUND" || !dielectric || !conductivity) return kind;
  return kind + " " + shortNumber(*dielectric) + ", " + shortNumber(*conductivity);
}

}  // namespace qz::nec
