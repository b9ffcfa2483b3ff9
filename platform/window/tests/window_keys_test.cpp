/*
 * Checks the translation of SDL key codes and modifiers through one table, whose rows give the
 * exact string expected or nothing. Extended keys are written as decimal scan codes rather than
 * through the keyboard's constants, so a changed constant shows up as a failure.
 */
#include "platform/window/window_keys.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

// Builds the two-character form from a character list, because a string made from a C literal
// would end at the leading zero character.
std::string extended(int scanCode) { return std::string{'\0', static_cast<char>(scanCode)}; }

struct KeyCase {
  SDL_Keycode code;
  Uint16 mod;
  std::optional<std::string> key;
};

TEST(WindowKeys, EveryKeyOfTheEmulatedKeyboard) {
  // F1 and F10 are the ends of both function key ranges. Ctrl+Up expects the plain code 72, since
  // Ctrl makes no other key of it.
  const KeyCase cases[] = {
      {SDLK_RETURN, KMOD_NONE, "\r"},
      {SDLK_KP_ENTER, KMOD_NONE, "\r"},
      {SDLK_ESCAPE, KMOD_NONE, "\x1b"},
      {SDLK_BACKSPACE, KMOD_NONE, "\b"},
      {SDLK_TAB, KMOD_NONE, "\t"},
      {SDLK_F1, KMOD_NONE, extended(59)},
      {SDLK_F10, KMOD_NONE, extended(68)},
      {SDLK_F1, KMOD_LSHIFT, extended(84)},
      {SDLK_F10, KMOD_RSHIFT, extended(93)},
      {SDLK_UP, KMOD_NONE, extended(72)},
      {SDLK_DOWN, KMOD_NONE, extended(80)},
      {SDLK_LEFT, KMOD_NONE, extended(75)},
      {SDLK_RIGHT, KMOD_NONE, extended(77)},
      {SDLK_HOME, KMOD_NONE, extended(71)},
      {SDLK_END, KMOD_NONE, extended(79)},
      {SDLK_PAGEUP, KMOD_NONE, extended(73)},
      {SDLK_PAGEDOWN, KMOD_NONE, extended(81)},
      {SDLK_LEFT, KMOD_LCTRL, extended(115)},
      {SDLK_RIGHT, KMOD_RCTRL, extended(116)},
      {SDLK_UP, KMOD_LCTRL, extended(72)},
      {SDLK_F11, KMOD_NONE, extended(133)},
      {SDLK_F12, KMOD_NONE, extended(134)},
      {SDLK_a, KMOD_NONE, std::nullopt},
      {SDLK_PRINTSCREEN, KMOD_LSHIFT, std::nullopt},
      {SDLK_F13, KMOD_NONE, std::nullopt},
      {SDLK_INSERT, KMOD_NONE, std::nullopt},
  };
  for (const KeyCase& c : cases) {
    EXPECT_EQ(emulatedKeyOf(c.code, c.mod), c.key) << "key code " << c.code << " with modifiers " << c.mod;
  }
}

}  // namespace
}  // namespace qz
