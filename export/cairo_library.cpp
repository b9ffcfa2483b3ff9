// Loads cairo with dlopen and fills the table of the functions the figures call.
// The program does not link cairo (only its headers are used), so a call that
// bypassed the table would fail to link rather than bring cairo into every run.
#include "export/cairo_library.h"

#include <dlfcn.h>

#include <string>

namespace qz {
namespace {

template <typename Function>
void resolve(void* library, const char* name, Function& slot) {
  void* symbol = ::dlsym(library, name);
  if (symbol == nullptr) {
    throw CairoUnavailable(std::string(cairoLibraryName) + " has no " + name + ": it is not a usable cairo");
  }
  slot = reinterpret_cast<Function>(symbol);
}

CairoFunctions resolveAll() {
  // Never closed: cairo keeps caches (fonts) that live until the program ends.
  void* library = ::dlopen(cairoLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* reason = ::dlerror();
    throw CairoUnavailable(std::string("cannot load ") + cairoLibraryName + ": " + (reason ? reason : "unknown reason"));
  }
  CairoFunctions f{};
  resolve(library, "cairo_arc", f.arc);
  resolve(library, "cairo_clip", f.clip);
  resolve(library, "cairo_create", f.create);
  resolve(library, "cairo_destroy", f.destroy);
  resolve(library, "cairo_fill", f.fill);
  resolve(library, "cairo_font_extents", f.font_extents);
  resolve(library, "cairo_image_surface_create", f.image_surface_create);
  resolve(library, "cairo_image_surface_get_data", f.image_surface_get_data);
  resolve(library, "cairo_image_surface_get_height", f.image_surface_get_height);
  resolve(library, "cairo_image_surface_get_stride", f.image_surface_get_stride);
  resolve(library, "cairo_image_surface_get_width", f.image_surface_get_width);
  resolve(library, "cairo_line_to", f.line_to);
  resolve(library, "cairo_move_to", f.move_to);
  resolve(library, "cairo_new_path", f.new_path);
  resolve(library, "cairo_paint", f.paint);
  resolve(library, "cairo_pdf_surface_create_for_stream", f.pdf_surface_create_for_stream);
  resolve(library, "cairo_pdf_surface_set_metadata", f.pdf_surface_set_metadata);
  resolve(library, "cairo_rectangle", f.rectangle);
  resolve(library, "cairo_restore", f.restore);
  resolve(library, "cairo_rotate", f.rotate);
  resolve(library, "cairo_save", f.save);
  resolve(library, "cairo_select_font_face", f.select_font_face);
  resolve(library, "cairo_set_dash", f.set_dash);
  resolve(library, "cairo_set_font_size", f.set_font_size);
  resolve(library, "cairo_set_line_cap", f.set_line_cap);
  resolve(library, "cairo_set_line_join", f.set_line_join);
  resolve(library, "cairo_set_line_width", f.set_line_width);
  resolve(library, "cairo_set_source_rgb", f.set_source_rgb);
  resolve(library, "cairo_show_text", f.show_text);
  resolve(library, "cairo_status", f.status);
  resolve(library, "cairo_status_to_string", f.status_to_string);
  resolve(library, "cairo_stroke", f.stroke);
  resolve(library, "cairo_surface_destroy", f.surface_destroy);
  resolve(library, "cairo_surface_finish", f.surface_finish);
  resolve(library, "cairo_surface_flush", f.surface_flush);
  resolve(library, "cairo_surface_status", f.surface_status);
  resolve(library, "cairo_svg_surface_create_for_stream", f.svg_surface_create_for_stream);
  resolve(library, "cairo_text_extents", f.text_extents);
  resolve(library, "cairo_translate", f.translate);
  return f;
}

}  // namespace

const CairoFunctions& cairo() {
  static const CairoFunctions functions = resolveAll();
  return functions;
}

}  // namespace qz
