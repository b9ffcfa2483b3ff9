#include "platform/window/video_driver_choice.h"

#include <algorithm>
#include <sstream>

namespace qz {
namespace {

// SDL's drivers that put a window on a desktop's screen, by their SDL names.
// Not KMSDRM: it takes over the whole console screen, not a window, and from a
// remote shell it would take the machine's monitor from whoever sits there.
const std::vector<std::string> screenDrivers{"x11", "wayland", "windows", "cocoa"};

bool isScreenDriver(const std::string& name) {
  return std::find(screenDrivers.begin(), screenDrivers.end(), name) != screenDrivers.end();
}

std::vector<std::string> splitList(const std::string& list) {
  std::vector<std::string> names;
  std::istringstream in(list);
  for (std::string name; std::getline(in, name, ',');) {
    if (!name.empty()) names.push_back(name);
  }
  return names;
}

// The screen drivers in the order they are tried: SDL_VIDEODRIVER's, else SDL's.
std::vector<std::string> candidates(const std::vector<std::string>& available, const DisplayEnvironment& environment,
                                    std::vector<std::string>& notes) {
  if (!environment.requestedDrivers) {
    std::vector<std::string> names;
    std::copy_if(available.begin(), available.end(), std::back_inserter(names), isScreenDriver);
    return names;
  }
  std::vector<std::string> names;
  for (const std::string& name : splitList(*environment.requestedDrivers)) {
    if (!isScreenDriver(name)) {
      notes.push_back("SDL_VIDEODRIVER names " + name + ", which shows no window on a screen");
    } else if (std::find(available.begin(), available.end(), name) == available.end()) {
      notes.push_back("this SDL2 has no " + name + " driver");
    } else {
      names.push_back(name);
    }
  }
  return names;
}

}  // namespace

VideoDriverChoice chooseVideoDrivers(const std::vector<std::string>& available, const DisplayEnvironment& environment) {
  VideoDriverChoice choice;
  bool skippedX11 = false;
  bool skippedWayland = false;
  for (const std::string& name : candidates(available, environment, choice.notes)) {
    if (name == "x11" && environment.x11Display.empty()) {
      skippedX11 = true;
    } else if (name == "wayland" && environment.waylandDisplay.empty()) {
      skippedWayland = true;
    } else {
      choice.drivers.push_back(name);
    }
  }
  if (skippedX11 && skippedWayland) {
    choice.notes.push_back("DISPLAY and WAYLAND_DISPLAY are not set");
  } else if (skippedX11) {
    choice.notes.push_back("DISPLAY is not set");
  } else if (skippedWayland) {
    choice.notes.push_back("WAYLAND_DISPLAY is not set");
  }
  return choice;
}

}  // namespace qz
