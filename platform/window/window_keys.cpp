/*
 * Turns an SDL key press into the string the emulated keyboard delivers. Fixed characters such as
 * Enter are tried first, then F1 to F10 by arithmetic, then a table of the other extended keys; no
 * state is kept. Whatever is left gives nothing, so a letter key doesn't arrive twice, once here
 * and once as text input.
 */
#include "platform/window/window_keys.h"

#include "platform/machine/keyboard.h"

namespace qz {
namespace {

struct MappedKey {
  SDL_Keycode code;
  int scanCode;
  int ctrlScanCode = 0;  // with Ctrl held, 0 when Ctrl makes no other key
};

// The extended keys other than F1..F10, with the scan codes the PC gives them.
constexpr MappedKey extendedKeys[] = {
    {.code = SDLK_UP, .scanCode = keys::scan::up},
    {.code = SDLK_DOWN, .scanCode = keys::scan::down},
    {.code = SDLK_LEFT, .scanCode = keys::scan::left, .ctrlScanCode = keys::scan::ctrlLeft},
    {.code = SDLK_RIGHT, .scanCode = keys::scan::right, .ctrlScanCode = keys::scan::ctrlRight},
    {.code = SDLK_HOME, .scanCode = keys::scan::home},
    {.code = SDLK_END, .scanCode = keys::scan::end},
    {.code = SDLK_PAGEUP, .scanCode = keys::scan::pageUp},
    {.code = SDLK_PAGEDOWN, .scanCode = keys::scan::pageDown},
    {.code = SDLK_F11, .scanCode = keys::scan::f11},
    {.code = SDLK_F12, .scanCode = keys::scan::f12},
};

}  // namespace

std::optional<std::string> emulatedKeyOf(SDL_Keycode code, Uint16 mod) {
  const bool shift = (mod & KMOD_SHIFT) != 0;
  const bool ctrl = (mod & KMOD_CTRL) != 0;
  switch (code) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return std::string(1, keys::enter);
    case SDLK_ESCAPE: return std::string(1, keys::escape);
    case SDLK_BACKSPACE: return std::string(1, keys::backspace);
    case SDLK_TAB: return std::string(1, keys::tab);
    default: break;
  }
  if (code >= SDLK_F1 && code <= SDLK_F10) {
    // Shift+F3 gives number 2 and so shiftF1 + 2; both runs of scan codes must be consecutive for
    // this.
    const int number = static_cast<int>(code - SDLK_F1);
    return keys::extended((shift ? keys::scan::shiftF1 : keys::scan::f1) + number);
  }
  for (const MappedKey& key : extendedKeys) {
    // Ctrl+Up finds ctrlScanCode 0 and so counts as plain Up.
    if (key.code == code) return keys::extended(ctrl && key.ctrlScanCode != 0 ? key.ctrlScanCode : key.scanCode);
  }
  return std::nullopt;
}

}  // namespace qz
