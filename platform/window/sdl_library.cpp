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
#define QZ_RESOLVE(name) library.resolve("SDL_" #name, f.name);
  QZ_SDL_FUNCTIONS(QZ_RESOLVE)
#undef QZ_RESOLVE
  return f;
}

}  // namespace

const SdlFunctions& loadSdl() {
  // A failed load throws out of the initialisation, so the next call tries again.
  static const SdlFunctions functions = resolveAll();
  return functions;
}

}  // namespace qz
