#include "app/watch_outputs.h"

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <sstream>
#include <vector>

#include "app/data_export.h"
#include "app/report_command.h"
#include "platform/files/file_watch.h"
#include "platform/text/shown_text.h"

namespace qz {
namespace {

// Thrown out of a run of nec2c when the file changes under it: the run is
// stopped and its scratch folder removed on the way out, and nothing of it is
// told.
struct ChangedDuringRun {};

// Runs `once` now and after each change of the file, until it gives an exit
// status; it is given the options with NEC runs that stop on a change.
int followFile(const ProgramOptions& options, std::ostream& errors,
               const std::function<std::optional<int>(const ProgramOptions&)>& once) {
  const std::string& path = options.files.front();
  ChangeWatch changes(path);
  ProgramOptions watched = options;
  watched.nec.runWatch = [&changes](const std::string&, long) {
    if (!changes.unchanged()) throw ChangedDuringRun{};
    return true;
  };
  for (bool first = true;; first = false) {
    if (!first) {
      const ChangeWatch::Turn turn = changes.next();
      if (turn == ChangeWatch::Turn::Gone) {
        errors << "qzview: " << escapedText(path) << ": the file is gone; watching for it to come back" << std::endl;
        continue;
      }
    }
    try {
      if (const std::optional<int> status = once(watched)) return *status;
    } catch (const ChangedDuringRun&) {
      // Run anew once the file is quiet.
    }
  }
}

std::optional<int> writtenOut(std::ostream& out, std::ostream& errors, const std::string& what) {
  if (out) return std::nullopt;
  const int error = errno;
  errors << "qzview: standard output: cannot write " << what << ": "
         << (error != 0 ? std::strerror(error) : "write error") << "\n";
  return 1;
}

}  // namespace

std::string oneLineJson(const std::string& document) {
  std::string line;
  line.reserve(document.size());
  for (std::size_t i = 0; i < document.size(); ++i) {
    if (document[i] != '\n') {
      line += document[i];
      continue;
    }
    while (i + 1 < document.size() && document[i + 1] == ' ') ++i;
  }
  return line + "\n";
}

int runWatchedReport(const ProgramOptions& options, const std::string& dbVariable, std::ostream& out,
                     std::ostream& errors) {
  return followFile(options, errors, [&](const ProgramOptions& watched) {
    std::ostringstream report;
    runReport(watched, dbVariable, report, errors);
    errno = 0;
    out << (options.reportFormat == ReportFormat::Json ? oneLineJson(report.str()) : report.str()) << std::flush;
    return writtenOut(out, errors, "the report");
  });
}

int runWatchedExport(const ProgramOptions& options, const std::function<int(const ProgramOptions&)>& runExport,
                     std::ostream& out, std::ostream& errors) {
  return followFile(options, errors, [&](const ProgramOptions& watched) -> std::optional<int> {
    if (runExport(watched) != 0) return std::nullopt;
    errno = 0;
    out << "wrote ";
    const std::vector<std::string> outputs = exportOutputs(options.exportRequest);
    for (std::size_t i = 0; i < outputs.size(); ++i) out << (i == 0 ? "" : " and ") << escapedText(outputs[i]);
    out << std::endl;
    return writtenOut(out, errors, "the line of the file written");
  });
}

}  // namespace qz
