// NEC's radiation pattern rows by direction, and the two cuts of a plot file
// they give: the azimuth cut at one elevation and the elevation cut at one
// azimuth, from the horizon over the zenith (and, in free space, on below the
// horizon), of the polarisation asked for. Which cuts a pattern holds, and
// where they lie without a request, is whole_cuts.h's.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "necdata/nec_output.h"

namespace qz::nec {

// The gain a cut shows: the total, one linear component (vertical is NEC's
// theta, horizontal its phi component) or one circular component, its hand
// named as nec2c's SENSE column names it.
enum class Polarization { Total, Vertical, Horizontal, RightCircular, LeftCircular };

// The names of the command lines (total, vertical, horizontal, rhcp, lhcp) and
// the words of the captions ("" for the total, "vertical", ..., "RHCP", "LHCP").
std::string_view polarizationName(Polarization polarization);
std::string_view polarizationCaption(Polarization polarization);
std::optional<Polarization> polarizationNamed(std::string_view name);

// The gain of a row in the polarisation, in dBi; noRadiationDb where there is
// none. A circular gain needs the row's fields: it is the total gain times the
// share of the field's power in that hand, as the row holds it. Throws
// ConversionError for a row without fields.
double rowGain(const PatternRow& row, Polarization polarization);

// The gains of both circular hands of a row, as rowGain gives each. Throws
// ConversionError for a row without fields.
struct CircularGains {
  double rightDbi;
  double leftDbi;
};
CircularGains circularGains(const PatternRow& row);

struct CutRequest {
  std::optional<double> elevationDeg;  // of the azimuth cut; else where the gain is greatest
  std::optional<double> azimuthDeg;    // of the elevation cut; else where the azimuth cut peaks
  int stepDeg = 1;                     // 1 or 2
  bool half = false;                   // 0 to 180 degrees only (181 or 91 points)
  Polarization polarization = Polarization::Total;
};

// A cut left out has no gains; its angle is where it would lie, nothing where
// the pattern holds no such cut.
struct PatternCuts {
  std::optional<double> elevationDeg;  // of the azimuth cut
  std::optional<double> azimuthDeg;    // of the elevation cut
  std::vector<double> azimuthGains;    // dBi by azimuth, noRadiationDb where none
  std::vector<double> elevationGains;  // dBi by elevation angle 0, step, ...
};

// The number of points of each cut.
int pointCount(const CutRequest& request);

// The azimuth of a cut's peak as the pattern figures give it from the plot file
// written of the cut: of the run of neighbouring points that share the greatest
// gain in whole hundredths of a dB and holds the smallest angle, the centre,
// rounded to a point (a tie to the lower one); round the full circle, or for
// a half pattern (0 to 180 degrees) mirrored about its ends. A cut that is
// the same all round has its peak at 0.
double azimuthOfMaximum(const std::vector<double>& azimuthGains, int stepDeg, bool half = false);

// The rows of one frequency by direction, each direction once (the first row
// given for it); over ground only the directions above the horizon. Rows whose
// tables lie on grids (as nec2c prints every RP card) are found by arithmetic,
// without looking at the others, so that a table costs nothing to make; other
// rows are indexed: whole degrees in a table of the sphere, others by a search.
// The rows must outlive it.
class PatternTable {
 public:
  PatternTable(const PatternRows& rows, bool freeSpace);

  // The row towards an elevation and azimuth in degrees; none when the pattern
  // does not cover the direction (or it lies below ground).
  std::optional<PatternRow> row(double elevation, double azimuth) const;
  bool freeSpace() const { return freeSpace_; }
  const PatternRows& rows() const { return *rows_; }
  // Whether a row was printed towards the direction. At a pole row() takes a
  // row of any phi; this one only a row printed for the azimuth (or the
  // opposite one, whose vertical and horizontal parts are the same), so that
  // the zenith of a single plane is no ring of azimuths.
  bool printed(double elevation, double azimuth) const;

  // The gain there; noRadiationDb below ground. Throws ConversionError when the
  // pattern does not cover the direction.
  double gain(double elevation, double azimuth, Polarization polarization) const;

  // The elevation of the greatest gain of the polarisation. Where several
  // directions share it (a dipole in free space has a whole ring of them), the
  // one nearest the horizon, above it before below it.
  double elevationOfMaximum(Polarization polarization) const;

  // The distinct elevations and azimuths (0 to 360) the directions have, in
  // hundredths of a degree, each sorted.
  std::vector<long> elevations() const;
  std::vector<long> azimuths() const;

 private:
  struct Entry {
    long theta;  // hundredths of a degree, 0 to 18000
    long phi;    // hundredths of a degree, 0 to 35999
    std::uint32_t row;
  };
  std::optional<std::uint32_t> find(long theta, long phi) const;
  std::optional<std::uint32_t> findOnGrids(long theta, long phi) const;
  // Every row above the ground (in free space every row), its canonical theta
  // in hundredths, in row order.
  template <typename Visit>
  void eachRow(Visit visit) const;

  const PatternRows* rows_;
  bool freeSpace_;
  bool onGrids_;
  std::vector<std::int32_t> wholeDegrees_;  // index into entries_ by theta * 360 + phi, -1 where none
  std::vector<Entry> entries_;              // every direction, in the order of the rows
  std::vector<Entry> others_;               // those off whole degrees, sorted
  std::vector<Entry> poles_;                // indexed: the rows of the poles with their phi, sorted
};

}  // namespace qz::nec
