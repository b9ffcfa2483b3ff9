#include "platform/machine/display_mode.h"

#include <iterator>

namespace qz {
namespace {

// No plot is drawn in the text mode: its viewports are the whole page.
constexpr DisplayModeShape modeShapes[] = {
    {
        .mode = DisplayMode::Text,
        .number = 0,
        .width = 640,
        .height = 350,
        .pages = 1,
        .planes = 4,
        .firstForeground = 7,
        .cellWidth = 8,
        .cellHeight = 14,
        .font = egaFont,
        .polarViewport = {.left = 0, .top = 0, .right = 639, .bottom = 349},
        .rectangularViewport = {.left = 0, .top = 0, .right = 639, .bottom = 349},
        .sixteenColours = true,
        .cellBackgrounds = true,
    },
    {
        .mode = DisplayMode::Cga,
        .number = 2,
        .width = 640,
        .height = 200,
        .pages = 1,
        .planes = 1,
        .firstForeground = 1,
        .cellWidth = 8,
        .cellHeight = 8,
        .font = cgaFont,
        .polarViewport = {.left = 92, .top = 1, .right = 562, .bottom = 199},
        .rectangularViewport = {.left = 51, .top = 11, .right = 619, .bottom = 171},
        .graphics = true,
    },
    {
        .mode = DisplayMode::Hercules,
        .number = 3,
        .width = 720,
        .height = 348,
        .pages = 2,
        .planes = 1,
        .firstForeground = 1,
        .cellWidth = 9,
        .cellHeight = 14,
        .font = mdaFont,
        .polarViewport = {.left = 103, .top = 1, .right = 633, .bottom = 347},
        .rectangularViewport = {.left = 58, .top = 21, .right = 697, .bottom = 301},
        .graphics = true,
        .textBackgroundKept = true,
        .comparison = true,
        .printable = true,
    },
    {
        .mode = DisplayMode::Ega,
        .number = 9,
        .width = 640,
        .height = 350,
        .pages = 2,
        .planes = 4,
        .firstForeground = 15,
        .cellWidth = 8,
        .cellHeight = 14,
        .font = egaFont,
        .polarViewport = {.left = 92, .top = 1, .right = 562, .bottom = 349},
        .rectangularViewport = {.left = 52, .top = 21, .right = 620, .bottom = 301},
        .graphics = true,
        .sixteenColours = true,
        .backgroundNumber = true,
        .userColours = true,
        .comparison = true,
        .printable = true,
    },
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
