// Builds without cairo's headers (QZVIEW_EXPORT=OFF) draw no figures.
#include "app/export_command.h"
#include "platform/text/shown_text.h"

namespace qz {

int runExport(const ProgramOptions& options, const std::string&, std::ostream& errors) {
  errors << "qzview: " << escapedText(options.exportRequest.outputPath) << ": this qzview was built without --export\n";
  return 1;
}

}  // namespace qz
