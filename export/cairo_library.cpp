// Loads cairo with dlopen and fills the table of the functions the figures call.
// The program does not link cairo (only its headers are used), so a call that
// bypassed the table would fail to link rather than bring cairo into every run.
#include "export/cairo_library.h"

namespace qz {
namespace {

CairoFunctions resolveAll() {
  const SharedLibrary library(cairoLibraryName, "cairo", "libcairo2");
  CairoFunctions f{};
#define QZ_RESOLVE(name) library.resolve("cairo_" #name, f.name);
  QZ_CAIRO_FUNCTIONS(QZ_RESOLVE)
#undef QZ_RESOLVE
  return f;
}

}  // namespace

const CairoFunctions& cairo() {
  static const CairoFunctions functions = resolveAll();
  return functions;
}

}  // namespace qz
