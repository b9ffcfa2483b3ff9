// Fuzzes the key script parser. A finding is a crash, a sanitizer report, any
// failure but KeyScriptError, or a token the keyboard could not deliver: a key
// of one printable character or an extended key (NUL and a scan code).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/machine/key_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view script(reinterpret_cast<const char*>(data), size);
  try {
    for (const qz::ScriptToken& token : qz::parseKeyScript(script)) {
      if (token.kind != qz::ScriptToken::Kind::Key) {
        if (!token.key.empty()) std::abort();
        continue;
      }
      const bool single = token.key.size() == 1;
      const bool extended = token.key.size() == 2 && token.key[0] == '\0';
      if (!single && !extended) std::abort();
    }
  } catch (const qz::KeyScriptError&) {}
  return 0;
}
