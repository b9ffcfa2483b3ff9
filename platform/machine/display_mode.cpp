#include "platform/machine/display_mode.h"

namespace qz {
namespace {

constexpr DisplayModeShape modeShapes[] = {
    {DisplayMode::Text, 0, 640, 350, 1, 4, true, 7, 8, 14, egaFont, false, false, false},
    {DisplayMode::Cga, 2, 640, 200, 1, 1, false, 1, 8, 8, cgaFont, false, false, false},
    {DisplayMode::Hercules, 3, 720, 348, 2, 1, false, 1, 9, 14, mdaFont, false, true, true},
    {DisplayMode::Ega, 9, 640, 350, 2, 4, true, 15, 8, 14, egaFont, true, true, true},
};

static_assert([] {
  for (int i = 0; i < 4; ++i) {
    if (static_cast<int>(modeShapes[i].mode) != i) return false;
  }
  return true;
}(), "the table is in the order of DisplayMode");

}  // namespace

const DisplayModeShape& shapeOf(DisplayMode mode) { return modeShapes[static_cast<int>(mode)]; }

bool adapterHasMode(Adapter adapter, DisplayMode mode) {
  switch (mode) {
    case DisplayMode::Ega:
      return adapter == Adapter::Ega;
    case DisplayMode::Hercules:
      return adapter == Adapter::Ega || adapter == Adapter::Hercules;
    case DisplayMode::Cga:
      return adapter != Adapter::None;
    case DisplayMode::Text:
      return true;
  }
  return false;
}

}  // namespace qz
