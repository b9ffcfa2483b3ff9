#include "export/figure_fonts.h"

#include <sys/stat.h>

#include <cairo-ft.h>

#include <exception>

#include "export/cairo_library.h"

namespace qz {
namespace {

constexpr const char* familyName = "DejaVu Sans";

#if defined(QZVIEW_DEJAVU_SANS) && defined(QZVIEW_DEJAVU_SANS_BOLD)
constexpr const char* fontFiles[2] = {QZVIEW_DEJAVU_SANS, QZVIEW_DEJAVU_SANS_BOLD};
#else
constexpr const char* fontFiles[2] = {nullptr, nullptr};
#endif

// FreeType's and cairo-ft's entry points, loaded as cairo is: FreeType comes
// with cairo, and the program links neither.
struct FontFunctions {
  FT_Error (*initFreeType)(FT_Library*);
  FT_Error (*newFace)(FT_Library, const char*, FT_Long, FT_Face*);
  decltype(&cairo_ft_font_face_create_for_ft_face) faceForFtFace;
  decltype(&cairo_font_face_status) faceStatus;
  decltype(&cairo_set_font_face) setFontFace;
  decltype(&cairo_font_options_create) createOptions;
  decltype(&cairo_font_options_set_hint_style) setHintStyle;
  decltype(&cairo_set_font_options) setOptions;
  decltype(&cairo_font_options_destroy) destroyOptions;
};

struct Faces {
  bool loaded = false;
  FontFunctions f{};
  cairo_font_face_t* face[2] = {nullptr, nullptr};
};

bool isFile(const char* path) {
  struct stat status {};
  return path != nullptr && ::stat(path, &status) == 0 && S_ISREG(status.st_mode);
}

// The two faces, or none: a file that is missing or that FreeType cannot read
// sends both back to fontconfig, so that the family stays one.
Faces loadFaces() {
  Faces faces;
  if (!isFile(fontFiles[0]) || !isFile(fontFiles[1])) return faces;
  try {
    const SharedLibrary freetype("libfreetype.so.6", "FreeType", "libfreetype6");
    const SharedLibrary cairoLibrary(cairoLibraryName, "cairo", "libcairo2");
    FontFunctions& f = faces.f;
    freetype.resolve("FT_Init_FreeType", f.initFreeType);
    freetype.resolve("FT_New_Face", f.newFace);
    cairoLibrary.resolve("cairo_ft_font_face_create_for_ft_face", f.faceForFtFace);
    cairoLibrary.resolve("cairo_font_face_status", f.faceStatus);
    cairoLibrary.resolve("cairo_set_font_face", f.setFontFace);
    cairoLibrary.resolve("cairo_font_options_create", f.createOptions);
    cairoLibrary.resolve("cairo_font_options_set_hint_style", f.setHintStyle);
    cairoLibrary.resolve("cairo_set_font_options", f.setOptions);
    cairoLibrary.resolve("cairo_font_options_destroy", f.destroyOptions);
    // The library and the faces live as long as the program.
    FT_Library library = nullptr;
    if (f.initFreeType(&library) != 0) return faces;
    FT_Face ftFaces[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
      if (f.newFace(library, fontFiles[i], 0, &ftFaces[i]) != 0) return faces;
    }
    for (int i = 0; i < 2; ++i) {
      faces.face[i] = f.faceForFtFace(ftFaces[i], 0);
      if (f.faceStatus(faces.face[i]) != CAIRO_STATUS_SUCCESS) return Faces{};
    }
    faces.loaded = true;
  } catch (const std::exception&) {
    return Faces{};
  }
  return faces;
}

const Faces& faces() {
  static const Faces loaded = loadFaces();
  return loaded;
}

}  // namespace

void selectFigureFontThroughFontconfig(cairo_t* cr, bool bold) {
  cairo().select_font_face(cr, familyName, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
}

void selectFigureFont(cairo_t* cr, bool bold) {
  const Faces& loaded = faces();
  if (loaded.loaded) {
    loaded.f.setFontFace(cr, loaded.face[bold ? 1 : 0]);
  } else {
    selectFigureFontThroughFontconfig(cr, bold);
  }
}

bool figureFontsFromFiles() { return faces().loaded; }

void hintFigureTextForRaster(cairo_t* cr) {
  const Faces& loaded = faces();
  if (!loaded.loaded) return;  // fontconfig's settings apply
  cairo_font_options_t* options = loaded.f.createOptions();
  loaded.f.setHintStyle(options, CAIRO_HINT_STYLE_SLIGHT);
  loaded.f.setOptions(cr, options);
  loaded.f.destroyOptions(options);
}

}  // namespace qz
