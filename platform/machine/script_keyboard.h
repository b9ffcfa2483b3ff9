// The keyboard of the headless presentation, fed from a key script. When the
// script runs out every poll returns Esc, and a prompt that waits ends the program.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/machine/key_script.h"
#include "platform/machine/keyboard.h"

namespace qz {

class ScriptKeyboard : public Keyboard {
 public:
  explicit ScriptKeyboard(std::vector<ScriptToken> tokens) : tokens_(std::move(tokens)) {}

  // Runs where the script says {Snap}.
  void setSnapHandler(std::function<void()> handler) { snap_ = std::move(handler); }

  // Every poll after the end of the script returns Esc.
  std::string pollKey() override;
  OrNoMoreKeys<std::string> waitKey() override;
  bool exhausted() const override { return exhausted_; }

 private:
  // The next key, running {Snap} and the print key on the way; an empty key for
  // the print key when stopAtPrintKey; nothing at the end of the script.
  std::optional<std::string> nextKey(bool stopAtPrintKey);

  std::vector<ScriptToken> tokens_;
  std::size_t next_ = 0;
  bool exhausted_ = false;
  std::function<void()> snap_;
};

}  // namespace qz
