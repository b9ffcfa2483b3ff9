// The deck that runs, on request: the plain NEC-2 deck the deck reader makes of
// a deck (the cards nec2c is given, without QZVIEW's own pattern cards), for
// people to see what their symbols and expressions came to, or to run nec2c on
// it themselves.
#pragma once

#include <ostream>
#include <string>

namespace qz {

// Writes the plain deck of the deck at deckPath to `out` and the reader's
// warnings to `errors` ("qzview: DECK: warning: line 7: ..."); 0 when written,
// 1 with the reason on `errors` when the deck cannot be read or is at fault.
int runExpand(const std::string& deckPath, std::ostream& out, std::ostream& errors);

}  // namespace qz
