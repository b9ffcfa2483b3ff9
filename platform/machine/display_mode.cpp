#include "platform/machine/display_mode.h"

#include <iterator>

namespace qz {
namespace {

// No plot is drawn in the text mode: its viewports are the whole page.
constexpr DisplayModeShape modeShapes[] = {
    {DisplayMode::Text,
     0,
     640,
     350,
     1,
     4,
     true,
     7,
     8,
     14,
     egaFont,
     false,
     true,
     false,
     false,
     false,
     false,
     false,
     {0, 0, 639, 349},
     {0, 0, 639, 349}},
    {DisplayMode::Cga,
     2,
     640,
     200,
     1,
     1,
     false,
     1,
     8,
     8,
     cgaFont,
     true,
     false,
     false,
     false,
     false,
     false,
     false,
     {92, 1, 562, 199},
     {51, 11, 619, 171}},
    {DisplayMode::Hercules,
     3,
     720,
     348,
     2,
     1,
     false,
     1,
     9,
     14,
     mdaFont,
     true,
     false,
     false,
     true,
     false,
     true,
     true,
     {103, 1, 633, 347},
     {58, 21, 697, 301}},
    {DisplayMode::Ega,
     9,
     640,
     350,
     2,
     4,
     true,
     15,
     8,
     14,
     egaFont,
     true,
     false,
     true,
     false,
     true,
     true,
     true,
     {92, 1, 562, 349},
     {52, 21, 620, 301}},
};

static_assert(std::size(modeShapes) == displayModeCount, "every display mode needs its row");
static_assert(
    [] {
      for (std::size_t i = 0; i < std::size(modeShapes); ++i) {
        if (static_cast<std::size_t>(modeShapes[i].mode) != i) return false;
      }
      return true;
    }(),
    "the table is in the order of DisplayMode");

}  // namespace

const DisplayModeShape& shapeOf(DisplayMode mode) { return modeShapes[static_cast<int>(mode)]; }

bool adapterHasMode(Adapter adapter, DisplayMode mode) {
  switch (mode) {
    case DisplayMode::Ega: return adapter == Adapter::Ega;
    case DisplayMode::Hercules: return adapter == Adapter::Ega || adapter == Adapter::Hercules;
    case DisplayMode::Cga: return adapter != Adapter::None;
    case DisplayMode::Text: return true;
  }
  return false;
}

}  // namespace qz
