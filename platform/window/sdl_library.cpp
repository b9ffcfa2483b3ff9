// Loads SDL2 with dlopen and fills the table of the functions the window calls.
//
// Why SDL itself and not the window as a loadable module: the program stays one
// executable to install, with nothing to find beside it at run time, and the
// table is short. The executable does not link SDL2 at all (only its headers are
// used), so a call that bypassed the table would fail to link rather than bring
// SDL back into every run.
#include "platform/window/sdl_library.h"

namespace qz {
namespace {

SdlFunctions resolveAll() {
  const SharedLibrary library(sdlLibraryName, "SDL2", "libsdl2-2.0-0");
  SdlFunctions f{};
  library.resolve("SDL_GetError", f.GetError);
  library.resolve("SDL_SetHint", f.SetHint);
  library.resolve("SDL_SetHintWithPriority", f.SetHintWithPriority);
  library.resolve("SDL_GetNumVideoDrivers", f.GetNumVideoDrivers);
  library.resolve("SDL_GetVideoDriver", f.GetVideoDriver);
  library.resolve("SDL_InitSubSystem", f.InitSubSystem);
  library.resolve("SDL_Quit", f.Quit);
  library.resolve("SDL_CreateWindow", f.CreateWindow);
  library.resolve("SDL_DestroyWindow", f.DestroyWindow);
  library.resolve("SDL_SetWindowTitle", f.SetWindowTitle);
  library.resolve("SDL_GetWindowSurface", f.GetWindowSurface);
  library.resolve("SDL_UpdateWindowSurface", f.UpdateWindowSurface);
  library.resolve("SDL_CreateRGBSurfaceWithFormat", f.CreateRGBSurfaceWithFormat);
  library.resolve("SDL_FreeSurface", f.FreeSurface);
  library.resolve("SDL_FillRect", f.FillRect);
  library.resolve("SDL_UpperBlitScaled", f.BlitScaled);
  library.resolve("SDL_StartTextInput", f.StartTextInput);
  library.resolve("SDL_PollEvent", f.PollEvent);
  library.resolve("SDL_WaitEvent", f.WaitEvent);
  return f;
}

}  // namespace

const SdlFunctions& loadSdl() {
  // A failed load throws out of the initialisation, so the next call tries again.
  static const SdlFunctions functions = resolveAll();
  return functions;
}

}  // namespace qz
