// What nec2plt takes from a nec2c output file: the first comment line, the
// frequency, the antenna environment (ground) and the rows of the radiation
// pattern tables of the first frequency.
#pragma once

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

struct NecOutput {
  std::string firstComment;
  std::optional<double> frequencyMhz;
  std::vector<std::string> environment;  // lines of the ANTENNA ENVIRONMENT block
  std::vector<PatternRow> rows;
  bool hasPatternTable = false;
};

class ConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

NecOutput parseNecOutput(std::istream& in);

// A short description of the ground for the plot file: exactly "FREE SPACE" for
// a model in free space.
std::string groundDescription(const std::vector<std::string>& environment);
bool isFreeSpace(const std::vector<std::string>& environment);

}  // namespace qz::nec
