// The keyboard of the headless presentation, fed from a key script. When the
// script runs out every poll returns Esc, and a prompt that waits ends the program.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "key_script.h"
#include "keyboard.h"

namespace qz {

class ScriptKeyboard : public Keyboard {
 public:
  explicit ScriptKeyboard(std::vector<ScriptToken> tokens) : tokens_(std::move(tokens)) {}

  // Runs where the script says {Snap}.
  void setSnapHandler(std::function<void()> handler) { snap_ = std::move(handler); }

  std::string pollKey() override;
  std::string waitKey() override;
  bool exhausted() const override { return exhausted_; }

 private:
  std::vector<ScriptToken> tokens_;
  std::size_t next_ = 0;
  bool exhausted_ = false;
  std::function<void()> snap_;
};

}  // namespace qz
