// Fuzzes the writers of the pattern figures: entries made from fuzzed plot
// files (and sweeps of them), with file names, titles, ground lines and
// messages of any bytes, with an analyser's sweep among them and set against
// them as --measured sets one. The JSON must parse with a JSON parser and name every
// entry as given (stray bytes as U+FFFD); the CSV must read back with a CSV
// reader as rows of the header's width, every cell UTF-8, no text cell a
// formula or holding a control character, every figure cell a number; the text must be UTF-8 lines without
// control characters. A finding is a crash, a sanitizer report or a broken rule.
#include <fuzzer/FuzzedDataProvider.h>
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/figures_csv.h"
#include "analysis/figures_json.h"
#include "analysis/figures_text.h"
#include "analysis/file_figures.h"
#include "analysis/measured_sweep.h"
#include "analysis/sweep_comparison.h"
#include "platform/runtime/qz_error.h"
#include "platform/text/shown_text.h"
#include "plotdata/gain_unit.h"
#include "plotdata/plot_file_loader.h"

namespace {

constexpr std::size_t mostEntries = 4;
constexpr std::size_t longestText = 96;
constexpr std::size_t largestPlotFile = 8192;
constexpr std::size_t mostMeasuredFrequencies = 32;

void require(bool holds) {
  if (!holds) std::abort();
}

// An RFC 4180 reader: fields apart by commas, records ended by LF, a quoted
// field holding anything, its quotes doubled. Aborts on text that is not CSV.
std::vector<std::vector<std::string>> readCsv(const std::string& text) {
  std::vector<std::vector<std::string>> records;
  std::vector<std::string> record;
  std::string field;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '"') {
      require(field.empty());
      for (++i;; ++i) {
        require(i < text.size());
        if (text[i] != '"') {
          field += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == '"') {
          field += '"';
          ++i;
        } else {
          ++i;
          break;
        }
      }
      require(i < text.size() && (text[i] == ',' || text[i] == '\n'));
      continue;
    }
    if (text[i] == ',' || text[i] == '\n') {
      record.push_back(field);
      field.clear();
      if (text[i] == '\n') {
        records.push_back(record);
        record.clear();
      }
      ++i;
      continue;
    }
    require(text[i] != '\r');
    field += text[i++];
  }
  require(field.empty() && record.empty());  // the last record ends with LF
  return records;
}

bool isNumber(const std::string& cell) {
  if (cell.empty()) return true;
  char* end = nullptr;
  std::strtod(cell.c_str(), &end);
  return *end == '\0' && cell.find_first_of(" \t") == std::string::npos;
}

bool isTextColumn(const std::string& name) {
  return name == "file" || name == "title" || name == "ground" || name == "warnings" || name == "error";
}

void checkCsv(const std::string& csv) {
  const auto records = readCsv(csv);
  require(!records.empty());
  const std::vector<std::string>& header = records.front();
  for (std::size_t r = 1; r < records.size(); ++r) {
    require(records[r].size() == header.size());
    for (std::size_t c = 0; c < header.size(); ++c) {
      const std::string& cell = records[r][c];
      require(qz::wellFormedUtf8(cell) == cell);
      if (isTextColumn(header[c])) {
        require(cell.empty() || std::string("=+-@\t\r").find(cell.front()) == std::string::npos);
        // Escaped as in the text report: no control character raw.
        for (const char ch : cell) require(static_cast<unsigned char>(ch) >= 0x20 && ch != 0x7F);
      } else if (header[c] == "cut") {
        require(cell.empty() || cell == "azimuth" || cell == "elevation");
      } else if (header[c] == "kind") {
        require(cell == "model" || cell == "measured");
      } else {
        require(isNumber(cell));
      }
    }
  }
}

void checkJson(const std::string& json, const std::vector<qz::FileFigures>& entries,
               const std::vector<qz::MeasuredFigures>& measured) {
  const nlohmann::json parsed = nlohmann::json::parse(json);  // throws, and so aborts, on bad JSON
  const nlohmann::json& files = parsed.at("files");
  require(files.is_array() && files.size() == entries.size());
  require(measured.empty() ? !parsed.contains("measured") : parsed.at("measured").size() == measured.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    require(files[i].at("file").get<std::string>() == qz::wellFormedUtf8(entries[i].file));
    if (entries[i].failed()) require(files[i].at("error").get<std::string>() == qz::wellFormedUtf8(*entries[i].error));
  }
}

void checkText(const std::string& text) {
  require(qz::wellFormedUtf8(text) == text);
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    require(c == '\n' || (c >= 0x20 && c != 0x7F));
  }
}

qz::FileFigures entryOf(FuzzedDataProvider& input) {
  std::string name = input.ConsumeRandomLengthString(longestText);
  const std::string bytes = input.ConsumeRandomLengthString(largestPlotFile);
  try {
    std::istringstream in(bytes);
    qz::FileFigures entry = qz::fileFigures(name, qz::loadPlotFile(in, qz::GainUnit{}));
    // Titles of any bytes, as a caller might hand them over.
    if (input.ConsumeBool()) entry.title = input.ConsumeRandomLengthString(longestText);
    if (input.ConsumeBool()) entry.ground = input.ConsumeRandomLengthString(longestText);
    if (input.ConsumeBool()) entry.warnings.push_back(input.ConsumeRandomLengthString(longestText));
    return entry;
  } catch (const qz::QzError&) {
  } catch (const qz::FiguresError&) {}
  return qz::failedFile(std::move(name), input.ConsumeRandomLengthString(longestText));
}

// An analyser's sweep as the Touchstone reader gives one: rising frequencies
// and finite S11 of any size, against a reference of its own.
qz::FileFigures measuredOf(FuzzedDataProvider& input) {
  qz::touchstone::TouchstoneData data;
  data.referenceOhm = input.ConsumeFloatingPointInRange<double>(0.1, 1e6);
  double frequency = input.ConsumeFloatingPointInRange<double>(1e-6, 1e5);
  const std::size_t count = input.ConsumeIntegralInRange<std::size_t>(1, mostMeasuredFrequencies);
  for (std::size_t i = 0; i < count; ++i) {
    data.frequenciesMhz.push_back(frequency);
    data.s11.emplace_back(input.ConsumeFloatingPointInRange<double>(-2, 2),
                          input.ConsumeFloatingPointInRange<double>(-2, 2));
    frequency += input.ConsumeFloatingPointInRange<double>(1e-6, 10);
  }
  return qz::measuredSweep(input.ConsumeRandomLengthString(longestText), data,
                           input.ConsumeFloatingPointInRange<double>(0.1, 1e6));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  std::vector<qz::FileFigures> entries;
  const std::size_t count = input.ConsumeIntegralInRange<std::size_t>(1, mostEntries);
  for (std::size_t i = 0; i < count && input.remaining_bytes() > 0; ++i) entries.push_back(entryOf(input));
  // The loaded entries once more as one sweep of plot files.
  if (input.ConsumeBool()) {
    std::vector<qz::NamedFigures> sweep;
    for (const qz::FileFigures& entry : entries) {
      if (!entry.failed()) sweep.push_back({entry.file, entry});
    }
    if (!sweep.empty()) {
      entries.push_back(qz::plotSweep(sweep, input.ConsumeFloatingPointInRange<double>(0.1, 1e6)));
    }
  }
  // An analyser's sweep as an entry, and as a sweep of --measured set against
  // the entries.
  std::vector<qz::MeasuredFigures> measured;
  if (input.remaining_bytes() > 0 && input.ConsumeBool()) entries.push_back(measuredOf(input));
  if (input.remaining_bytes() > 0 && input.ConsumeBool())
    measured.push_back(qz::measuredFigures(measuredOf(input), entries));
  checkJson(qz::formatJson(entries, measured), entries, measured);
  checkCsv(qz::formatCsv(entries, measured));
  checkText(qz::formatText(entries, measured));
  return 0;
}
