// The key script of the headless presentation: printable characters stand for
// themselves, "{Name}" names a key ({Enter}, {F1}, {S-F10}, {Up}, {PgDn}, {C-Left},
// {F12}, {LBrace}, ...),
// {PrtSc} is Shift+PrtSc and {Snap} asks for a picture.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qz {

struct ScriptToken {
  enum class Kind { Key, PrintScreen, Snap };
  Kind kind;
  std::string key;  // for Kind::Key, as the keyboard delivers it
  bool operator==(const ScriptToken&) const = default;
};

class KeyScriptError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// Throws KeyScriptError for an unknown or unclosed key name or a character that
// is not printable.
std::vector<ScriptToken> parseKeyScript(std::string_view script);

}  // namespace qz
