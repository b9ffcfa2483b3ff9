// The values of qzview's options that its table reads itself: a picture's
// size, a chart's panels, the output of --export and a file of --measured.
// Each throws UsageError with the reason for a value it does not take.
#pragma once

#include <string>
#include <vector>

#include "app/program_options.h"

namespace qz {

// --size WIDTHxHEIGHT, within an A0 page at 300 dpi and room for the texts.
PictureSize pictureSizeOf(const std::string& value);

// --chart: the comma-separated panels, each once.
std::vector<ChartPanel> chartOptionPanels(const std::string& value);

// --export OUT: a picture or a data file by its extension (of the tables of
// export/figure_format.h and export/data_format.h).
void takeExportPath(ExportRequest& request, const std::string& path);

// --measured FILE: a Touchstone file's name, .s1p or .s2p.
std::string measuredFileOf(const std::string& name);

// --vary NAME=START:STOP:COUNT: an SY name (a letter, then letters, digits and
// underscores), two different finite numbers and a whole count of 2 to 1000.
nec::VariableSweep variableSweepOf(const std::string& value);

}  // namespace qz
