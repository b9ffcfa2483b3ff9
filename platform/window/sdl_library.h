// SDL2, loaded when the first window is opened rather than linked. SDL brings
// some fifty desktop libraries (X11, Wayland, PulseAudio, ALSA, D-Bus, ...);
// mapping them is most of the cost of a short headless run, which never uses
// them, and a machine without SDL2 still renders pictures and reports.
#pragma once

#include <SDL.h>

#include "platform/host/shared_library.h"

namespace qz {

// SDL2 is missing or is not the library its name promises.
using SdlUnavailable = LibraryUnavailable;

// The SDL functions the window uses, typed from SDL's own declarations, so a
// call through the table is checked as a direct call would be.
struct SdlFunctions {
  decltype(&SDL_GetError) GetError;
  decltype(&SDL_SetHint) SetHint;
  decltype(&SDL_SetHintWithPriority) SetHintWithPriority;
  decltype(&SDL_GetNumVideoDrivers) GetNumVideoDrivers;
  decltype(&SDL_GetVideoDriver) GetVideoDriver;
  decltype(&SDL_InitSubSystem) InitSubSystem;
  decltype(&SDL_Quit) Quit;
  decltype(&SDL_CreateWindow) CreateWindow;
  decltype(&SDL_DestroyWindow) DestroyWindow;
  decltype(&SDL_SetWindowTitle) SetWindowTitle;
  decltype(&SDL_GetWindowSurface) GetWindowSurface;
  decltype(&SDL_UpdateWindowSurface) UpdateWindowSurface;
  decltype(&SDL_CreateRGBSurfaceWithFormat) CreateRGBSurfaceWithFormat;
  decltype(&SDL_FreeSurface) FreeSurface;
  decltype(&SDL_FillRect) FillRect;
  decltype(&SDL_UpperBlitScaled) BlitScaled;
  decltype(&SDL_StartTextInput) StartTextInput;
  decltype(&SDL_PollEvent) PollEvent;
  decltype(&SDL_WaitEvent) WaitEvent;
};

// The shared library asked for by name, as the dynamic loader finds it.
inline constexpr const char* sdlLibraryName = "libSDL2-2.0.so.0";

// Loads SDL2 on first use and keeps it loaded until the program ends. Throws
// SdlUnavailable naming the library and the reason.
const SdlFunctions& loadSdl();

}  // namespace qz
