/*
 * Translates a pressed key in three stages, where the first match returns: a switch for keys of
 * one character, arithmetic for F1 to F10, and a table search for the other extended keys. A key
 * that passes all three gives nothing.
 */
#include "platform/window/window_keys.h"

#include "platform/machine/keyboard.h"

namespace qz {
namespace {

struct MappedKey {
  SDL_Keycode code;
  int scanCode;
  int ctrlScanCode;  // with Ctrl held, 0 when Ctrl makes no other key
};

// The extended keys other than F1..F10, with the scan codes the PC gives them.
constexpr MappedKey extendedKeys[] = {
    {SDLK_UP, keys::scan::up, 0},
    {SDLK_DOWN, keys::scan::down, 0},
    {SDLK_LEFT, keys::scan::left, keys::scan::ctrlLeft},
    {SDLK_RIGHT, keys::scan::right, keys::scan::ctrlRight},
    {SDLK_HOME, keys::scan::home, 0},
    {SDLK_END, keys::scan::end, 0},
    {SDLK_PAGEUP, keys::scan::pageUp, 0},
    {SDLK_PAGEDOWN, keys::scan::pageDown, 0},
    {SDLK_F11, keys::scan::f11, 0},
    {SDLK_F12, keys::scan::f12, 0},
};

}  // namespace

std::optional<std::string> emulatedKeyOf(SDL_Keycode code, Uint16 mod) {
  // KMOD_SHIFT and KMOD_CTRL each combine the left and right key's bits, so either side counts.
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
  // Both the key codes and the scan codes run without gaps here, so the distance from F1 is
  // enough: Shift+F3 gives 84 + 2 = 86.
  if (code >= SDLK_F1 && code <= SDLK_F10) {
    const int number = static_cast<int>(code - SDLK_F1);
    return keys::extended((shift ? keys::scan::shiftF1 : keys::scan::f1) + number);
  }
  for (const MappedKey& key : extendedKeys) {
    // With Ctrl held, a 0 in the table falls back to the plain scan code.
    if (key.code == code) return keys::extended(ctrl && key.ctrlScanCode != 0 ? key.ctrlScanCode : key.scanCode);
  }
  return std::nullopt;
}

}  // namespace qz
