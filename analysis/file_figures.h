// The figures of one plot file: its header texts as UTF-8, its frequency, the
// figures of each of its cuts and the ways the file departs from the format; or,
// for a file that could not be read, its name and the message the viewer shows.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/cut_figures.h"
#include "plotdata/antenna_plot.h"

namespace qz {

struct FileFigures {
  std::string file;                  // the name as given
  std::optional<std::string> error;  // the message, for a file that failed to load
  std::string title;                 // line 1, UTF-8, trailing blanks dropped
  std::string ground;                // line 2, likewise
  std::optional<double> frequencyMhz;  // line 3; nothing when it is no number
  std::vector<CutFigures> cuts;        // azimuth, then elevation when the plot has one
  // What the file does that the format does not: a point count other than 91, 180,
  // 181 or 360 and the angles it leaves without data, an elevation section whose
  // count implies another step, a number that is not one, a ground line that is
  // FREE SPACE but for blanks. One sentence each, UTF-8.
  std::vector<std::string> warnings;

  bool failed() const { return error.has_value(); }
};

// The figures of a loaded plot. Throws FiguresError as cutFigures does.
FileFigures fileFigures(std::string file, const AntennaPlot& plot);

// The departures of a loaded plot from the format, as in FileFigures::warnings.
std::vector<std::string> plotWarnings(const AntennaPlot& plot);

// The entry of a file that failed to load: its name and the message.
FileFigures failedFile(std::string file, std::string error);

}  // namespace qz
