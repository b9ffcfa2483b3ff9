// Writes the JSON of the figures. The layout is fixed: "{"files": [", a line per
// file (a loaded file's "cuts" on the next line), a line per cut, and "]}".
#include "analysis/figures_json.h"

#include <cmath>
#include <optional>
#include <span>
#include <string_view>

#include "analysis/figure_catalogue.h"
#include "analysis/figure_numbers.h"
#include "analysis/report_cells.h"
#include "analysis/resonances.h"

namespace qz {
namespace {

// JSON has no notation for infinity or NaN, so they become null just as a missing value does.
std::string jsonNumber(std::optional<double> value) {
  return value && std::isfinite(*value) ? figureNumberText(*value) : "null";
}

// Appends `"name": value`, after a comma unless it is the first of its object.
class JsonObject {
 public:
  // The opening brace is written at once and the fields go straight into the shared string. Text a
  // caller appends between two fields therefore lands inside the object, which the writers below
  // use for "cuts" and "frequencies".
  explicit JsonObject(std::string& out) : out_(out) { out_ += '{'; }
  // `value` must already be JSON text, such as the result of jsonString or jsonNumber. `name` is
  // written without escaping, so it has to be a plain literal.
  void field(std::string_view name, std::string_view value) {
    if (!first_) out_ += ", ";
    first_ = false;
    out_ += '"';
    out_ += name;
    out_ += "\": ";
    out_ += value;
  }
  // Has to be called once after the last field; no destructor writes the brace.
  void close() { out_ += '}'; }

 private:
  // Refers to the caller's string, which must outlive this object.
  std::string& out_;
  bool first_ = true;
};

// The members of the rows of a table that `taken` takes, in its order: a row
// alone under its key, the rows of one array as [first, second, ...] and those
// of one object as {"member": value, ...}, at the place of the first; null when
// none has a value.
template <typename Taken, typename ValueOf>
void appendRows(JsonObject& object, std::span<const FigureRow> rows, Taken taken, ValueOf valueOf) {
  std::string_view writtenGroup;
  for (const FigureRow& row : rows) {
    if (!taken(row)) continue;
    const bool array = !row.jsonArray.empty();
    const std::string_view group = array ? row.jsonArray : row.jsonObject;
    if (group.empty()) {
      object.field(row.key, jsonNumber(valueOf(row)));
      continue;
    }
    if (group == writtenGroup) continue;
    writtenGroup = group;
    std::string items;
    bool anyValue = false;
    for (const FigureRow& item : rows) {
      if (!taken(item) || (array ? item.jsonArray : item.jsonObject) != group) continue;
      const std::optional<double> value = valueOf(item);
      anyValue = anyValue || value.has_value();
      items += items.empty() ? (array ? "[" : "{") : ", ";
      if (!array) items += "\"" + std::string(item.jsonMember) + "\": ";
      items += jsonNumber(value);
    }
    object.field(group, anyValue ? items + (array ? "]" : "}") : "null");
  }
}

// The members of the figures read off the pattern (withCutFacts false) or those
// written among the cut's facts (true), in the catalogue's order.
void appendFigures(JsonObject& object, const CutFigures& cut, bool withCutFacts) {
  appendRows(
      object, cutFigureCatalogue(), [withCutFacts](const FigureRow& row) { return row.withCutFacts == withCutFacts; },
      [&cut](const FigureRow& row) { return row.value(cut); });
}

void appendCut(std::string& out, const CutFigures& cut) {
  const CutNames& names = cutNames(cut.cut);
  JsonObject object(out);
  object.field("cut", "\"" + std::string(names.name) + "\"");
  object.field(std::string(names.angleName) + "_deg", jsonNumber(cut.cutAngleDeg));
  object.field("points", std::to_string(cut.points));
  object.field("step_deg", cut.stepDeg == 0 ? "null" : std::to_string(cut.stepDeg));
  appendFigures(object, cut, true);
  appendFigures(object, cut, false);
  if (cut.file) {
    // A maker's file: the peak in its own angles, and what it states.
    object.field("file_peak_direction_deg", jsonNumber(cut.file->peakDirectionDeg));
    object.field("file_says_beamwidth_deg", jsonNumber(cut.file->beamwidthDeg));
    object.field("file_says_front_to_back_db", jsonNumber(cut.file->frontToBackDb));
  }
  object.close();
}

// The separator goes before each element but the first, so an empty list gives [].
std::string warningsArray(const std::vector<std::string>& warnings) {
  std::string array = "[";
  for (std::size_t i = 0; i < warnings.size(); ++i) array += (i == 0 ? "" : ", ") + jsonString(warnings[i]);
  return array + "]";
}

// The cuts, each on a line of its own after `indent`.
void appendCuts(std::string& out, const std::vector<CutFigures>& cuts, std::string_view indent) {
  // The key is written here and not through JsonObject::field, so the caller has to supply the
  // comma before it.
  out += "\"cuts\": [";
  for (std::size_t i = 0; i < cuts.size(); ++i) {
    out += i == 0 ? "\n" : ",\n";
    out += indent;
    appendCut(out, cuts[i]);
  }
  out += "]";
}

std::string sourcesArray(const std::vector<SourceImpedance>& sources) {
  std::string array = "[";
  for (std::size_t i = 0; i < sources.size(); ++i) {
    const SourceImpedance& source = sources[i];
    array += (i == 0 ? "{" : ", {");
    array += "\"tag\": " + std::to_string(source.tag) + ", \"segment\": " + std::to_string(source.segment) +
             ", \"r\": " + jsonNumber(source.impedance.resistanceOhm) +
             ", \"x\": " + jsonNumber(source.impedance.reactanceOhm) + "}";
  }
  return array + "]";
}

// Each range is a pair of its own: one from 14.1 to 14.3 MHz gives [[14.1, 14.3]].
std::string rangesArray(const std::vector<FrequencyRange>& ranges) {
  std::string array = "[";
  for (std::size_t i = 0; i < ranges.size(); ++i) {
    array += (i == 0 ? "[" : ", [") + jsonNumber(ranges[i].lowMhz) + ", " + jsonNumber(ranges[i].highMhz) + "]";
  }
  return array + "]";
}

// A frequency of a sweep; a measured one has neither sources nor cuts.
void appendFrequency(std::string& out, const FrequencyFigures& frequency, double lineImpedanceOhm, bool measured) {
  JsonObject object(out);
  if (!frequency.file.empty()) object.field("file", jsonString(frequency.file));
  object.field("frequency_mhz", jsonNumber(frequency.frequencyMhz));
  if (!frequency.polarization.empty()) {
    object.field("ground", jsonString(frequency.ground));
    object.field("polarization", jsonString(frequency.polarization));
  }
  appendRows(
      object, frequencyFigureCatalogue(), [](const FigureRow&) { return true; },
      [&frequency](const FigureRow& row) { return reportedValue(row, frequency); });
  object.field("z0_ohm", jsonNumber(lineImpedanceOhm));
  if (!measured) {
    object.field("sources", sourcesArray(frequency.sources));
    out += ",\n       ";
    appendCuts(out, frequency.cuts, "         ");
  }
  object.field("warnings", warningsArray(frequency.warnings));
  object.close();
}

std::string numbersArray(const std::vector<double>& numbers) {
  std::string array = "[";
  for (std::size_t i = 0; i < numbers.size(); ++i) array += (i == 0 ? "" : ", ") + jsonNumber(numbers[i]);
  return array + "]";
}

std::string leastSwrObject(const std::optional<SwrSample>& least) {
  if (!least) return "null";
  const std::string ratio = least->ratio ? jsonNumber(reportedRatio(*least->ratio)) : "null";
  return "{\"frequency_mhz\": " + jsonNumber(least->frequencyMhz) + ", \"swr\": " + ratio + "}";
}

std::string variedObject(const VariedValue& vary) {
  return "{\"name\": " + jsonString(vary.name) + ", \"value\": " + jsonNumber(vary.value) + "}";
}

// The members of a sweep's entry before its frequencies.
void appendSweepFields(JsonObject& object, const FileFigures& file) {
  object.field("file", jsonString(file.file));
  if (file.vary) object.field("vary", variedObject(*file.vary));
  if (file.kind == EntryKind::Nec) {
    // Each frequency of a NEC run has its own ground.
    object.field("title", jsonString(file.title));
    object.field("kind", "\"nec\"");
  } else if (file.kind == EntryKind::Measured) {
    object.field("kind", "\"measured\"");  // an analyser's file names no title or ground
  } else {
    object.field("kind", "\"sweep\"");
    object.field("title", jsonString(file.title));
    object.field("ground", jsonString(file.ground));
  }
  object.field("z0_ohm", jsonNumber(file.lineImpedanceOhm));
  for (const SweepFigureRow& row : sweepFigureCatalogue()) {
    object.field(row.key, row.ranges ? rangesArray(row.ranges(file)) : numbersArray(row.frequencies(file)));
  }
  // The entry's own warnings, where it has any (a file renormalised to the line).
  if (!file.warnings.empty()) object.field("warnings", warningsArray(file.warnings));
}

void appendFrequencies(std::string& out, const FileFigures& file) {
  out += ",\n   \"frequencies\": [";
  for (std::size_t i = 0; i < file.frequencies.size(); ++i) {
    out += i == 0 ? "\n     " : ",\n     ";
    appendFrequency(out, file.frequencies[i], file.lineImpedanceOhm, file.kind == EntryKind::Measured);
  }
  out += "]";
}

void appendSweep(std::string& out, const FileFigures& file) {
  JsonObject object(out);
  appendSweepFields(object, file);
  appendFrequencies(out, file);
  object.close();
}

void appendFile(std::string& out, const FileFigures& file) {
  if (!file.single() && !file.failed()) {
    appendSweep(out, file);
    return;
  }
  JsonObject object(out);
  object.field("file", jsonString(file.file));
  if (file.vary) object.field("vary", variedObject(*file.vary));
  if (file.failed()) {
    object.field("error", jsonString(*file.error));
    object.close();
    return;
  }
  if (file.kind == EntryKind::PatternFile) object.field("kind", "\"msi\"");
  object.field("title", jsonString(file.title));
  object.field("ground", jsonString(file.ground));
  object.field("frequency_mhz", jsonNumber(file.frequencyMhz));
  // The cuts begin on a line of their own, each cut on one line.
  out += ",\n   ";
  appendCuts(out, file.cuts, "     ");
  object.field("warnings", warningsArray(file.warnings));
  object.close();
}

std::string shiftObject(const ResonanceShift& shift) {
  const std::string percent = shift.shiftPercent ? jsonNumber(reportedShiftPercent(*shift.shiftPercent)) : "null";
  return "{\"measured_mhz\": " + jsonNumber(shift.measuredMhz) + ", \"model_mhz\": " + jsonNumber(shift.modelMhz) +
         ", \"shift_mhz\": " + jsonNumber(shift.shiftMhz) + ", \"shift_percent\": " + percent + "}";
}

void appendModel(std::string& out, const ModelComparison& model) {
  const SweepComparison& comparison = model.comparison;
  JsonObject object(out);
  object.field("file", jsonString(model.modelFile));
  object.field("overlaps", comparison.overlaps ? "true" : "false");
  object.field("resonances_mhz", numbersArray(comparison.modelResonancesMhz));
  std::string shifts = "[";
  for (std::size_t i = 0; i < comparison.resonances.size(); ++i) {
    shifts += (i == 0 ? "" : ", ") + shiftObject(comparison.resonances[i]);
  }
  object.field("resonance_shifts", shifts + "]");
  object.field("least_swr", leastSwrObject(comparison.modelLeast));
  object.field("warnings", warningsArray(comparison.warnings));
  object.close();
}

// A measured sweep: its entry's members and its least SWR, each model it is set
// against on a line of its own, then its frequencies.
void appendMeasured(std::string& out, const MeasuredFigures& measured) {
  const FileFigures& sweep = measured.sweep;
  JsonObject object(out);
  if (sweep.failed()) {
    object.field("file", jsonString(sweep.file));
    object.field("error", jsonString(*sweep.error));
    object.close();
    return;
  }
  appendSweepFields(object, sweep);
  object.field("least_swr", leastSwrObject(leastRatio(swrSamples(sweep))));
  out += ",\n   \"models\": [";
  for (std::size_t i = 0; i < measured.models.size(); ++i) {
    out += i == 0 ? "\n     " : ",\n     ";
    appendModel(out, measured.models[i]);
  }
  out += "]";
  appendFrequencies(out, sweep);
  object.close();
}

}  // namespace

std::string formatJson(const std::vector<FileFigures>& files, const std::vector<MeasuredFigures>& measured) {
  std::string out = "{\"files\": [";
  for (std::size_t i = 0; i < files.size(); ++i) {
    out += i == 0 ? "\n  " : ",\n  ";
    appendFile(out, files[i]);
  }
  out += "]";
  if (!measured.empty()) {
    out += ",\n \"measured\": [";
    for (std::size_t i = 0; i < measured.size(); ++i) {
      out += i == 0 ? "\n  " : ",\n  ";
      appendMeasured(out, measured[i]);
    }
    out += "]";
  }
  return out + "}\n";
}

}  // namespace qz
