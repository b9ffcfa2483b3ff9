// The figures of one cut of a loaded plot, read off the pattern store as the polar
// plot shows the cut, or of a cut with its own angles (a maker's file gives
// 0.1 degrees near the beam): the peak gain and its direction, the -3 dB
// beamwidth, front-to-back, front-to-rear, the worst side lobe, the largest
// minor lobe and, for an elevation cut over ground, the take-off angle.
#pragma once

#include <optional>
#include <stdexcept>

#include "plotdata/antenna_plot.h"

namespace qz {

// How far below the peak the edges of the beam lie: the half-power beamwidth.
inline constexpr double halfPowerDropDb = 3.0;

// A beam: its width through the peak and its two edges, each in [0, 360).
struct Beam {
  double widthDeg = 0;
  double lowEdgeDeg = 0;   // the edge on the side of lower angles
  double highEdgeDeg = 0;  // the edge on the side of higher angles
};

// Of a maker's pattern file, whose angles turn the other way (its angle x is
// qzview's 360 - x): the peak's direction in the file's own angles, and what
// its header states of the cut, to stand beside the figures computed.
struct FileStatement {
  double peakDirectionDeg = 0;
  std::optional<double> beamwidthDeg;   // H_WIDTH of the azimuth cut, V_WIDTH of the elevation cut
  std::optional<double> frontToBackDb;  // FRONT_TO_BACK, of the azimuth cut
};

// Gains in dBi, differences in dB, angles in degrees; nothing where a figure does
// not exist for the cut.
struct CutFigures {
  PatternCut cut = PatternCut::Azimuth;
  // The elevation of an azimuth cut or the azimuth of an elevation cut: the
  // angle the plot's cut lies at (nothing when the plot file's line is no number).
  std::optional<double> cutAngleDeg;
  int points = 0;   // the points of the cut as the file gave them
  int stepDeg = 0;  // the degrees between them; 0 for points at uneven angles
  double referenceDbi = 0;
  double peakDbi = 0;
  double peakDbd = 0;
  double peakDirectionDeg = 0;
  std::optional<Beam> beam;
  std::optional<double> frontToBackDb;
  std::optional<double> frontToRearDb;
  std::optional<double> sideLobeDb;            // outside the main and the back lobe
  std::optional<double> sideLobeDirectionDeg;  // the side lobe's, the smallest of equal ones
  std::optional<double> minorLobeDb;           // the strongest gain outside the main lobe
  std::optional<double> takeoffDeg;
  std::optional<FileStatement> file;  // of a maker's pattern file only
};

// A plot that the figures cannot be taken from: a cut asked of a plot without
// it, or an angle step other than 1 or 2 degrees.
class FiguresError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// The figures of one cut. Every real-valued figure is computed from the stored
// gains taken as the decimals the file gave, in hundredths of a dB (hundredthsOf),
// and rid of the noise of binary arithmetic (withoutBinaryNoise); a cut that the
// plot draws resampled, from the points its source gave (CutData::givenCut).
// Throws FiguresError. The beam's edges lie `beamDropDb` below the peak.
CutFigures cutFigures(const AntennaPlot& plot, PatternCut cut, double beamDropDb = halfPowerDropDb);

// The figures of a cut with its own angles, its gains taken to hundredths of a
// dB; its reference is its peak. Where the back of the peak lies between two
// points, the gain there is the straight line in dB between them. Throws
// FiguresError for a cut without radiation.
CutFigures cutFigures(const CutValues& cut, PatternCut which, double beamDropDb = halfPowerDropDb);

}  // namespace qz
