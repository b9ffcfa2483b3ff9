/*
 * Plays the script's tokens in order through next_, which both methods share: waitKey first checks
 * that tokens remain, then relies on pollKey to take them.
 */
#include "script_keyboard.h"

#include "qz_error.h"

namespace qz {

std::string ScriptKeyboard::pollKey() {
  while (next_ < tokens_.size()) {
    const ScriptToken& token = tokens_[next_++];
    switch (token.kind) {
      case ScriptToken::Kind::Snap:
        if (snap_) snap_();
        // Leaves only the switch; the loop goes on to the next token.
        break;
      case ScriptToken::Kind::PrintScreen:
        firePrintTrap();
        return {};
      case ScriptToken::Kind::Key:
        return token.key;
    }
  }
  exhausted_ = true;
  return std::string(1, keys::escape);
}

std::string ScriptKeyboard::waitKey() {
  for (;;) {
    if (next_ >= tokens_.size()) {
      exhausted_ = true;
      throw ProgramEnd{EndReason::InputEnded};
    }
    std::string key = pollKey();
    // Empty means a print screen was handled, so waiting continues.
    if (!key.empty()) return key;
  }
}

}  // namespace qz
