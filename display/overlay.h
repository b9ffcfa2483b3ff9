// Key O in comparison mode: the other antenna's trace laid over the page shown,
// in the same view and through the shown page's mapping, with a one-line legend
// that names it. In the EGA mode the trace and legend take a colour of their
// own; in the monochrome modes the trace is dotted. O again redraws the page as
// it was; so does every key that redraws the page.
#pragma once

#include <optional>
#include <string>

#include "display/pattern_screen.h"

namespace qz {

// The other antenna's view as the page shown draws it: its trace less its own
// offset, mapped through the shown page's window and drawn no further than
// either antenna's angle span. Nothing when either has no plot of the view.
std::optional<ShownPlot> overlayPlotOf(const PatternScreen& screen);

// The legend line: a sample of the trace (a rule, or dots when dotted) and the
// other antenna's title, at most overlayLegendWidth characters.
inline constexpr std::size_t overlayLegendWidth = 22;
std::string overlayLegend(const ShownPlot& overlay, bool dotted);

// Lays the overlay over the page, or redraws the page without it when it is
// there. False, drawing nothing, when there is nothing to lay over.
bool toggleOverlay(PatternScreen& screen);  // O

}  // namespace qz
