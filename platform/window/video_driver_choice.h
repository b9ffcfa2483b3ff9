// Which of SDL's video drivers the window may use: only those that show a window
// on a screen. SDL would otherwise fall back to drivers that draw into memory
// ("offscreen", "dummy"), and the program would wait for keys from a window that
// nobody can see.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qz {

// What decides the choice, as the environment gives it.
struct DisplayEnvironment {
  std::string x11Display;                       // DISPLAY
  std::string waylandDisplay;                   // WAYLAND_DISPLAY
  std::optional<std::string> requestedDrivers;  // SDL_VIDEODRIVER, a comma-separated list
};

struct VideoDriverChoice {
  std::vector<std::string> drivers;  // to try in this order
  std::vector<std::string> notes;    // why other drivers are not tried
};

// From the drivers SDL offers, the desktop drivers worth trying, in SDL's order
// (X11, then Wayland), or in SDL_VIDEODRIVER's when it is set, keeping only the
// desktop drivers it names. X11 is tried only with DISPLAY
// set and Wayland only with WAYLAND_DISPLAY set: without them both fail, Wayland
// with a complaint of its own on standard error.
VideoDriverChoice chooseVideoDrivers(const std::vector<std::string>& available, const DisplayEnvironment& environment);

}  // namespace qz
