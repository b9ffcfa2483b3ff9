// The formats of data that --export writes beside its pictures, one row each:
// the extension of the output name that asks for it, and what it holds. The
// command line takes its accepted extensions and its words from this table,
// as it does those of the pictures from figure_format.h.
//   The planning tools' files hold one pattern (one source, one frequency):
//   MSI/Planet, Radio Mobile's .ant, SPLAT!'s .az and .el (written together,
//   from either name). The pattern points (CSV, JSON) hold every source named.
//   A one-port Touchstone file holds the S11 of a NEC-2 source's feed point.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qz {

enum class DataFormat { Msi, RadioMobile, Splat, PointsCsv, PointsJson, Touchstone };

enum class DataKind {
  PlannerFile,  // one pattern, for a planning tool
  Points,       // the points of every source
  FeedPoint,    // a NEC-2 source's feed point
};

struct DataExportFormat {
  std::string_view extension;  // with its dot, in lower case
  DataFormat format;
  DataKind kind;
  bool named = false;  // it holds the pattern's name, which --title sets
};

std::span<const DataExportFormat> dataExportFormats();

const DataExportFormat& dataExportFormatOf(DataFormat format);

// The format an output name asks for by its extension, in any letter case;
// nothing for a name whose extension is not in the table.
std::optional<DataFormat> dataFormatFor(std::string_view path);

// The extensions of the table (of one kind), each with `prefix`, joined by
// `separator` and the last by `lastSeparator`: (", ", " or ") gives ".msi,
// .ant, ... or .s1p".
std::string dataExtensionList(std::string_view prefix, std::string_view separator, std::string_view lastSeparator,
                              std::optional<DataKind> kind = std::nullopt);

}  // namespace qz
