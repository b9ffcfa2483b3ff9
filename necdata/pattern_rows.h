// The rows of the radiation pattern tables of one frequency, held small enough
// that a sweep of a thousand frequencies over the whole sphere at 1 degree fits
// in well under a gigabyte: each row in 16 bytes (its gains in hundredths of a
// dB, as nec2c prints them, its circular gains as floats) and its direction
// taken from the grid of its table. A row whose numbers do not fit that form
// exactly (an output of another program, printed to more digits) makes the
// frequency keep every row as it came; nothing is ever rounded.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <vector>

namespace qz::nec {

// One row of a radiation pattern table: direction in NEC's angles (theta from
// the zenith, phi from the x axis), the vertical (theta), horizontal (phi) and
// total power gains in dBi, the axial ratio of the polarisation ellipse and the
// gains of the right- and left-hand circular parts, computed from the far
// fields when the table printed them. A table of major and minor axis gains
// (an RP card with X=0) has its vertical and horizontal gains taken from its
// fields, NaN where it has none.
struct PatternRow {
  float theta;
  float phi;
  float totalGainDbi;
  float verticalGainDbi = 0;
  float horizontalGainDbi = 0;
  float axialRatio = notGiven;
  float rightCircularDbi = notGiven;
  float leftCircularDbi = notGiven;

  static constexpr float notGiven = std::numeric_limits<float>::quiet_NaN();
  // Whether the row came with the far fields (nec2c's full table has them),
  // which its circular gains are computed from.
  bool hasFields() const { return !std::isnan(rightCircularDbi) && !std::isnan(leftCircularDbi); }
};

// NEC's value for a direction without radiation.
inline constexpr double noRadiationDb = -999.99;

// A table of rows on a regular grid, as one RP card makes it: theta varies
// fastest, from theta0 by thetaStep (thetaCount values), then phi from phi0 by
// phiStep; angles in hundredths of a degree, as printed.
struct RegularTable {
  std::size_t firstRow;
  long theta0, thetaStep, thetaCount;
  long phi0, phiStep, phiCount;
};

// The rows of one frequency, in blocks of a fixed size so that a table of
// millions of rows never needs a copy of itself to grow, closed to its size
// when the frequency ends. Closing also finds whether each of its tables (one
// an RP card) lies on a regular grid, so that a direction is found by
// arithmetic instead of an index of every row, and its rows need not hold their
// angles.
class PatternRows {
 public:
  static constexpr std::size_t blockShift = 14;
  static constexpr std::size_t blockRows = std::size_t{1} << blockShift;

  PatternRows() = default;
  PatternRows(std::initializer_list<PatternRow> rows) {
    for (const PatternRow& row : rows) push_back(row);
    close();
  }

  void push_back(const PatternRow& row);
  // The rows from here on are a table of their own.
  void startTable() {
    if (tableStarts_.empty() || tableStarts_.back() != size_) tableStarts_.push_back(size_);
  }
  // Gives back the unused end of the last blocks, and finds the grids.
  void close();
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  PatternRow operator[](std::size_t i) const;
  // The tables in row order when every one lies on a grid; else empty.
  const std::vector<RegularTable>& regularTables() const { return regular_; }
  // The memory the rows take, blocks and their bookkeeping.
  std::size_t heldBytes() const;

  class const_iterator {
   public:
    const_iterator(const PatternRows* rows, std::size_t i) : rows_(rows), i_(i) {}
    PatternRow operator*() const { return (*rows_)[i_]; }
    const_iterator& operator++() {
      ++i_;
      return *this;
    }
    bool operator==(const const_iterator& other) const { return i_ == other.i_; }

   private:
    const PatternRows* rows_;
    std::size_t i_;
  };
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size_}; }

 private:
  // A row's numbers as whole multiples of their last printed digit, and its
  // circular gains; 16 bytes.
  struct PackedRow {
    std::int16_t total;
    std::int16_t vertical;
    std::int16_t horizontal;
    std::int16_t axialRatio;
    float rightCircular;
    float leftCircular;
  };
  struct Angles {
    float theta;
    float phi;
  };
  template <typename T>
  class Blocks {
   public:
    void push_back(const T& value) {
      if (blocks_.empty() || blocks_.back().size() == blockRows) blocks_.emplace_back().reserve(blockRows);
      blocks_.back().push_back(value);
    }
    const T& operator[](std::size_t i) const { return blocks_[i >> blockShift][i & (blockRows - 1)]; }
    bool empty() const { return blocks_.empty(); }
    void shrink() {
      if (!blocks_.empty()) blocks_.back().shrink_to_fit();
    }
    void release() { std::vector<std::vector<T>>().swap(blocks_); }
    std::size_t heldBytes() const;

   private:
    std::vector<std::vector<T>> blocks_;
  };

  static std::optional<PackedRow> packed(const PatternRow& row);
  PatternRow unpacked(std::size_t i) const;
  void keepEveryRowWhole();
  std::optional<RegularTable> gridOf(std::size_t first, std::size_t end) const;
  bool anglesFollowGrids() const;
  Angles gridAngles(std::size_t i) const;

  Blocks<PackedRow> packed_;
  Blocks<Angles> angles_;     // while open, and after when a table lies off a grid
  Blocks<PatternRow> whole_;  // every row, once one could not be packed
  bool keptWhole_ = false;
  std::size_t size_ = 0;
  std::vector<std::size_t> tableStarts_;
  std::vector<RegularTable> regular_;
};

}  // namespace qz::nec
