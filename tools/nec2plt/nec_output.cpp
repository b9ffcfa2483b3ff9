// Reads nec2c's output: a parser that takes it line by line, fed through the
// bounds on line length and size from a stream or a regular file.
#include "tools/nec2plt/nec_output.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string_view>

#include "platform/host/file_input.h"
#include "tools/nec2plt/line_splitter.h"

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

// No angle or gain of a real table comes near this; larger numbers (or infinite
// ones) would overflow the integer arithmetic of the cuts and the plot file.
constexpr double largestRowValue = 1e5;

// theta, phi, vertical, horizontal and total gain, when the line starts with them.
std::optional<PatternRow> patternRow(const std::string& line) {
  std::istringstream in(line);
  double values[5];
  for (double& value : values) {
    if (!(in >> value) || !std::isfinite(value) || std::fabs(value) > largestRowValue) return std::nullopt;
  }
  return PatternRow{values[0], values[1], values[4]};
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
  if (contains(line, "---- COMMENTS ----")) {
    section_ = Section::Comments;
  } else if (contains(line, "FREQUENCY :") || contains(line, "FREQUENCY=")) {
    // Each frequency starts a block; its ground is the one before until nec2c
    // prints an environment of its own.
    std::vector<std::string> environment = current().environment;
    closeBlock();
    current().environment = std::move(environment);
    current().frequencyMhz = valueAfterColon(line, ":=");
    section_ = Section::None;
  } else if (contains(line, "ANTENNA ENVIRONMENT")) {
    // An environment after the block's tables belongs to no table of it.
    const bool fresh = current().rows.empty();
    if (fresh) current().environment.clear();
    section_ = fresh ? Section::Environment : Section::None;
  } else if (contains(line, "RADIATION PATTERNS")) {
    current();
    section_ = Section::PatternHeader;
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
    output_.patterns.push_back(std::move(*block_));
  }
  block_.reset();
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
    case Section::PatternHeader:
    case Section::Pattern:
      if (auto row = patternRow(line)) {
        if (++rowCount_ > mostPatternRows) {
          throw ConversionError(source_ + " has more than " + std::to_string(mostPatternRows) + " pattern rows");
        }
        current().rows.push_back(*row);
        section_ = Section::Pattern;
      } else if (section_ == Section::Pattern || ++headerLines_ > 6) {
        section_ = Section::None;
      }
      break;
    case Section::None:
      break;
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
