/*
 * Plays a key script back as a keyboard: both reads advance the same position through the tokens,
 * running snaps and the print trap as they pass them.
 */
#include "platform/machine/script_keyboard.h"

namespace qz {

std::optional<std::string> ScriptKeyboard::nextKey(bool stopAtPrintKey) {
  while (next_ < tokens_.size()) {
    const ScriptToken& token = tokens_[next_++];
    switch (token.kind) {
      case ScriptToken::Kind::Snap:
        if (snap_) snap_();
        break;
      case ScriptToken::Kind::PrintScreen:
        firePrintTrap();
        // An empty string still counts as a value, so pollKey does not turn it into Esc.
        if (stopAtPrintKey) return std::string();
        break;
      case ScriptToken::Kind::Key: return token.key;
    }
  }
  // Set by the read that finds no key, not by the one that takes the last key.
  exhausted_ = true;
  return std::nullopt;
}

std::string ScriptKeyboard::pollKey() {
  // The print key is no key: that poll returns nothing.
  return nextKey(true).value_or(std::string(1, keys::escape));
}

OrNoMoreKeys<std::string> ScriptKeyboard::waitKey() {
  if (auto key = nextKey(false)) return *key;
  return NoMoreKeys{EndReason::ScriptEnded};
}

}  // namespace qz
