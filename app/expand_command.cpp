#include "app/expand_command.h"

#include <cerrno>
#include <cstring>

#include "necdata/deck_error.h"
#include "necdata/nec_run.h"
#include "platform/text/shown_text.h"

namespace qz {

int runExpand(const std::string& deckPath, std::ostream& out, std::ostream& errors) {
  nec::NamedPlainDeck plain;
  try {
    plain = nec::readPlainDeck(deckPath);
  } catch (const nec::DeckError& error) {
    errors << "qzview: " << escapedText(deckPath) << ": " << escapedText(error.what()) << "\n";
    return 1;
  } catch (const nec::ConversionError& error) {
    errors << "qzview: " << escapedText(error.what()) << "\n";
    return 1;
  }
  for (const std::string& warning : plain.deck.warnings) {
    errors << "qzview: " << escapedText(deckPath) << ": warning: " << escapedText(warning) << "\n";
  }
  errno = 0;
  out << plain.deck.text << std::flush;
  if (!out) {
    const int error = errno;
    errors << "qzview: standard output: cannot write the deck: " << (error != 0 ? std::strerror(error) : "write error")
           << "\n";
    return 1;
  }
  return 0;
}

}  // namespace qz
