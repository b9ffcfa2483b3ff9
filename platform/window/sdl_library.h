// SDL2, loaded when the first window is opened rather than linked. SDL brings
// some fifty desktop libraries (X11, Wayland, PulseAudio, ALSA, D-Bus, ...);
// mapping them is most of the cost of a short headless run, which never uses
// them, and a machine without SDL2 still renders pictures and reports.
#pragma once

#include <SDL.h>

#include "platform/processes/shared_library.h"

namespace qz {

// SDL2 is missing or is not the library its name promises.
using SdlUnavailable = LibraryUnavailable;

// The SDL functions the window uses, each named once: the table's fields and
// its loader (sdl_library.cpp) both come from this list.
#define QZ_SDL_FUNCTIONS(X)     \
  X(GetError)                   \
  X(SetHint)                    \
  X(SetHintWithPriority)        \
  X(GetNumVideoDrivers)         \
  X(GetVideoDriver)             \
  X(InitSubSystem)              \
  X(Delay)                      \
  X(Quit)                       \
  X(CreateWindow)               \
  X(DestroyWindow)              \
  X(SetWindowTitle)             \
  X(GetWindowSurface)           \
  X(UpdateWindowSurface)        \
  X(CreateRGBSurfaceWithFormat) \
  X(FreeSurface)                \
  X(FillRect)                   \
  X(UpperBlitScaled)            \
  X(StartTextInput)             \
  X(PollEvent)                  \
  X(WaitEvent)                  \
  X(PushEvent)

// The table of those functions, typed from SDL's own declarations, so a call
// through the table is checked as a direct call would be.
struct SdlFunctions {
#define QZ_SDL_FIELD(name) decltype(&SDL_##name) name;
  QZ_SDL_FUNCTIONS(QZ_SDL_FIELD)
#undef QZ_SDL_FIELD
};

// The shared library asked for by name, as the dynamic loader finds it.
inline constexpr const char* sdlLibraryName = "libSDL2-2.0.so.0";

// Loads SDL2 on first use and keeps it loaded until the program ends. Throws
// SdlUnavailable naming the library and the reason.
const SdlFunctions& loadSdl();

}  // namespace qz
