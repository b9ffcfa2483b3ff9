// The data formats of --export.
#include "exportmodel/data_format.h"

#include <algorithm>
#include <vector>

#include "exportmodel/format_names.h"

namespace qz {
namespace {

// Splat has two rows, one for each extension, so a format does not identify a single row and the
// enumeration's value cannot serve as an index here.
constexpr DataExportFormat formats[] = {
    {.extension = ".msi", .format = DataFormat::Msi, .kind = DataKind::PlannerFile, .named = true},
    {.extension = ".ant", .format = DataFormat::RadioMobile, .kind = DataKind::PlannerFile},
    {.extension = ".az", .format = DataFormat::Splat, .kind = DataKind::PlannerFile},
    {.extension = ".el", .format = DataFormat::Splat, .kind = DataKind::PlannerFile},
    {.extension = ".csv", .format = DataFormat::PointsCsv, .kind = DataKind::Points},
    {.extension = ".json", .format = DataFormat::PointsJson, .kind = DataKind::Points},
    {.extension = ".s1p", .format = DataFormat::Touchstone, .kind = DataKind::FeedPoint},
};

}  // namespace

std::span<const DataExportFormat> dataExportFormats() { return formats; }

const DataExportFormat& dataExportFormatOf(DataFormat format) {
  // The first matching row is returned, which for Splat is ".az". The result of the search is
  // dereferenced unchecked, so each DataFormat must keep a row in the table.
  return *std::find_if(std::begin(formats), std::end(formats),
                       [format](const DataExportFormat& row) { return row.format == format; });
}

std::optional<DataFormat> dataFormatFor(std::string_view path) { return formatNamedBy(formats, path); }

std::string dataExtensionList(std::string_view prefix, std::string_view separator, std::string_view lastSeparator,
                              std::optional<DataKind> kind) {
  // The rows are filtered before joining so that the last separator falls before the last
  // extension kept: planner files with ", " and " or " give ".msi, .ant, .az or .el".
  std::vector<DataExportFormat> rows;
  for (const DataExportFormat& row : formats) {
    if (!kind || row.kind == *kind) rows.push_back(row);
  }
  return extensionList(rows, prefix, separator, lastSeparator);
}

}  // namespace qz
