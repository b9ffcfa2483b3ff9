// Loads SDL2 with dlopen and fills the table of the functions the window calls.
//
// Why SDL itself and not the window as a loadable module: the program stays one
// executable to install, with nothing to find beside it at run time, and the
// table is short. The executable does not link SDL2 at all (only its headers are
// used), so a call that bypassed the table would fail to link rather than bring
// SDL back into every run.
#include "platform/window/sdl_library.h"

#include <dlfcn.h>

#include <string>

namespace qz {
namespace {

template <typename Function>
void resolve(void* library, const char* name, Function& slot) {
  void* symbol = ::dlsym(library, name);
  if (symbol == nullptr) {
    throw SdlUnavailable(std::string(sdlLibraryName) + " has no " + name + ": it is not a usable SDL2");
  }
  slot = reinterpret_cast<Function>(symbol);
}

void* openLibrary() {
  // The library is never closed: SDL registers handlers and may leave threads
  // of the desktop libraries behind it that run until the program ends.
  void* library = ::dlopen(sdlLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* reason = ::dlerror();
    throw SdlUnavailable(std::string("cannot load ") + sdlLibraryName + ": " + (reason ? reason : "unknown reason"));
  }
  return library;
}

SdlFunctions resolveAll() {
  void* library = openLibrary();
  SdlFunctions f{};
  resolve(library, "SDL_GetError", f.GetError);
  resolve(library, "SDL_SetHint", f.SetHint);
  resolve(library, "SDL_SetHintWithPriority", f.SetHintWithPriority);
  resolve(library, "SDL_GetNumVideoDrivers", f.GetNumVideoDrivers);
  resolve(library, "SDL_GetVideoDriver", f.GetVideoDriver);
  resolve(library, "SDL_InitSubSystem", f.InitSubSystem);
  resolve(library, "SDL_Quit", f.Quit);
  resolve(library, "SDL_CreateWindow", f.CreateWindow);
  resolve(library, "SDL_DestroyWindow", f.DestroyWindow);
  resolve(library, "SDL_SetWindowTitle", f.SetWindowTitle);
  resolve(library, "SDL_GetWindowSurface", f.GetWindowSurface);
  resolve(library, "SDL_UpdateWindowSurface", f.UpdateWindowSurface);
  resolve(library, "SDL_CreateRGBSurfaceWithFormat", f.CreateRGBSurfaceWithFormat);
  resolve(library, "SDL_FreeSurface", f.FreeSurface);
  resolve(library, "SDL_FillRect", f.FillRect);
  resolve(library, "SDL_UpperBlitScaled", f.BlitScaled);
  resolve(library, "SDL_StartTextInput", f.StartTextInput);
  resolve(library, "SDL_PollEvent", f.PollEvent);
  resolve(library, "SDL_WaitEvent", f.WaitEvent);
  return f;
}

}  // namespace

const SdlFunctions& loadSdl() {
  // A failed load throws out of the initialisation, so the next call tries again.
  static const SdlFunctions functions = resolveAll();
  return functions;
}

}  // namespace qz
