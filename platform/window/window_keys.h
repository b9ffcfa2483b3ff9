// The real keyboard as the emulated machine's: which key the command loop
// receives for a key pressed in the window. Printable characters come from the
// desktop's text input instead, so that keyboard layouts are honoured.
#pragma once

#include <SDL.h>

#include <optional>
#include <string>

namespace qz {

// The key, as the keyboard delivers it, of a key pressed with the modifiers
// `mod`; nothing for a key the emulated keyboard does not have. Shift+PrtSc and
// the window's own F12 picture are not keys and are handled by the window.
std::optional<std::string> emulatedKeyOf(SDL_Keycode code, Uint16 mod);

}  // namespace qz
