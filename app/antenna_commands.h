// Keys A and C: load a further plot file into the slot of the shown antenna. C
// first switches to the other antenna and its page, so that both are held; A
// ends comparison and normalisation. Both give NoMoreKeys when the prompt waits
// and no key can come; nothing is loaded then.
#pragma once

#include <optional>

#include "app/plot_file_selection.h"
#include "display/pattern_screen.h"

namespace qz {

[[nodiscard]] std::optional<NoMoreKeys> anotherAntenna(PatternScreen& screen, PlotFileSelection& selection,
                                                       SelectionScreen& selectionScreen);
[[nodiscard]] std::optional<NoMoreKeys> comparisonAntenna(PatternScreen& screen, PlotFileSelection& selection,
                                                          SelectionScreen& selectionScreen);

}  // namespace qz
