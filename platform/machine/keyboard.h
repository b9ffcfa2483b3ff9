// The keyboard of the emulated machine. Keys arrive as the command loop knows
// them: one character, or for an extended key the character of code 0 followed by
// the character of its scan code. Shift+PrtSc is not a key: when met, it runs the
// print-key trap, if one is installed. A window's keyboard also reports the mouse.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/runtime/program_end.h"

namespace qz {

namespace keys {
inline constexpr char enter = '\r';
inline constexpr char escape = '\x1b';
inline constexpr char backspace = '\b';
inline constexpr char tab = '\t';
inline const std::string f1{'\0', ';'};        // scan code 59
inline const std::string shiftF10{'\0', ']'};  // scan code 93
inline std::string extended(int scanCode) { return std::string{'\0', static_cast<char>(scanCode)}; }

// Scan codes of the extended keys, as the keyboard of the PC delivers them.
namespace scan {
inline constexpr int f1 = 59;       // F1 .. F10 are 59 .. 68
inline constexpr int shiftF1 = 84;  // Shift+F1 .. Shift+F10 are 84 .. 93
inline constexpr int home = 71;
inline constexpr int up = 72;
inline constexpr int pageUp = 73;
inline constexpr int left = 75;
inline constexpr int right = 77;
inline constexpr int end = 79;
inline constexpr int down = 80;
inline constexpr int pageDown = 81;
inline constexpr int ctrlLeft = 115;
inline constexpr int ctrlRight = 116;
inline constexpr int f11 = 133;
inline constexpr int f12 = 134;
}  // namespace scan

// The extended keys other than F1..F10 and Shift+F1..Shift+F10, by the names a
// key script gives them (in lower case).
struct NamedExtendedKey {
  std::string_view name;
  int scanCode;
};
inline constexpr NamedExtendedKey namedExtendedKeys[] = {
    {"up", scan::up},           {"down", scan::down},         {"left", scan::left}, {"right", scan::right},
    {"pgup", scan::pageUp},     {"pgdn", scan::pageDown},     {"home", scan::home}, {"end", scan::end},
    {"c-left", scan::ctrlLeft}, {"c-right", scan::ctrlRight}, {"f11", scan::f11},   {"f12", scan::f12},
};
}  // namespace keys

// What the mouse did over the visible page: moved to, or clicked at, a pixel of
// the page (in the mode's pixels), or left the page.
struct PointerEvent {
  enum class Kind { Move, Click, Leave };
  Kind kind;
  int x = 0;
  int y = 0;
};

// No key can come any more while a prompt waits, and why: the window was closed
// or the key script ran out. A prompt hands it up unanswered, and the program ends.
struct NoMoreKeys {
  EndReason reason;
  friend bool operator==(const NoMoreKeys&, const NoMoreKeys&) = default;
};

// What a prompt waited for, or that no key can come to give it.
template <typename T>
using OrNoMoreKeys = std::variant<T, NoMoreKeys>;

class Keyboard {
 public:
  virtual ~Keyboard() = default;

  // One key if one waits, else the empty string; never waits.
  virtual std::string pollKey() = 0;
  // Waits for the next key, for prompts; NoMoreKeys when none can come.
  virtual OrNoMoreKeys<std::string> waitKey() = 0;
  // True once the keys on offer have run out; the Esc polled after that was not
  // pressed by anyone.
  virtual bool exhausted() const = 0;
  // The mouse's next event, if one waits; never waits. Keyboards without a
  // mouse have none.
  virtual std::optional<PointerEvent> pollPointer() { return std::nullopt; }
  // Blocks until something may have arrived (a key, the print key); the command
  // loop calls it when a poll found nothing, so it does not spin while it waits.
  virtual void waitForInput() {}
  // Ends the waitForInput under way, or makes the next one return at once: for
  // news from another thread. Safe to call from any thread.
  virtual void wakeWaiting() {}

  void setPrintTrap(std::function<void()> handler) { printTrap_ = std::move(handler); }

 protected:
  void firePrintTrap() {
    if (printTrap_) printTrap_();
  }

 private:
  std::function<void()> printTrap_;
};

}  // namespace qz
