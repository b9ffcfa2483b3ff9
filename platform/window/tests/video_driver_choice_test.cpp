// The window's choice of SDL video drivers: only drivers that show a window on a
// screen, and only those the environment lets reach a screen.
#include <gtest/gtest.h>

#include "platform/window/video_driver_choice.h"

namespace qz {
namespace {

using Names = std::vector<std::string>;

// SDL2's drivers as Debian builds them, in SDL's order.
const Names debianDrivers{"x11", "wayland", "KMSDRM", "offscreen", "dummy", "evdev"};

// One row of the table below. `what` is printed when an expectation fails, since the row's other
// values do not say which case it was.
struct ChoiceCase {
  const char* what;
  DisplayEnvironment environment;
  Names drivers;
  Names notes;
};

TEST(VideoDriverChoice, KeepsOnlyScreenDriversTheEnvironmentReaches) {
  // The environment's values stand in the order DISPLAY, WAYLAND_DISPLAY, SDL_VIDEODRIVER. An
  // empty text counts as not set for the first two, while std::nullopt means that no driver was
  // asked for.
  const ChoiceCase cases[] = {
      {"a desktop with both", {":0", "wayland-0", std::nullopt}, {"x11", "wayland"}, {}},
      {"X11 only", {":1", "", std::nullopt}, {"x11"}, {"WAYLAND_DISPLAY is not set"}},
      {"Wayland only", {"", "wayland-1", std::nullopt}, {"wayland"}, {"DISPLAY is not set"}},
      {"no desktop", {"", "", std::nullopt}, {}, {"DISPLAY and WAYLAND_DISPLAY are not set"}},
      {"the console's driver asked for",
       {"", "", "KMSDRM"},
       {},
       {"SDL_VIDEODRIVER names KMSDRM, which shows no window on a screen"}},
      {"SDL_VIDEODRIVER picks and orders", {":0", "wayland-0", "wayland,x11"}, {"wayland", "x11"}, {}},
      {"SDL_VIDEODRIVER naming a memory driver",
       {":0", "", "offscreen"},
       {},
       {"SDL_VIDEODRIVER names offscreen, which shows no window on a screen"}},
      {"SDL_VIDEODRIVER naming a driver SDL lacks",
       {":0", "", "windows,x11"},
       {"x11"},
       {"this SDL2 has no windows driver"}},
      {"SDL_VIDEODRIVER naming X11 without DISPLAY", {"", "", "x11"}, {}, {"DISPLAY is not set"}},
  };
  // EXPECT_EQ lets the loop go on after a failure, so one run reports all the rows that differ.
  for (const ChoiceCase& c : cases) {
    const VideoDriverChoice choice = chooseVideoDrivers(debianDrivers, c.environment);
    // Vectors compare element by element, so the order of the drivers is checked as well as their
    // names.
    EXPECT_EQ(choice.drivers, c.drivers) << c.what;
    EXPECT_EQ(choice.notes, c.notes) << c.what;
  }
}

TEST(VideoDriverChoice, AScreenDriverMissingFromSdlIsNamed) {
  // "w" is enough for WAYLAND_DISPLAY, which is only tested for being empty. X11 is not requested,
  // so the empty DISPLAY adds no note.
  const VideoDriverChoice choice = chooseVideoDrivers({"x11", "offscreen", "dummy"}, {"", "w", "wayland"});
  EXPECT_EQ(choice.drivers, Names{});
  EXPECT_EQ(choice.notes, Names{"this SDL2 has no wayland driver"});
}

// Without a request, drivers that show no window are filtered out silently, and the empty
// WAYLAND_DISPLAY goes unmentioned because no wayland driver reaches that check.
TEST(VideoDriverChoice, AnSdlWithoutScreenDriversOffersNone) {
  const VideoDriverChoice choice = chooseVideoDrivers({"offscreen", "dummy"}, {":0", "", std::nullopt});
  EXPECT_EQ(choice.drivers, Names{});
  EXPECT_EQ(choice.notes, Names{});
}

}  // namespace
}  // namespace qz
