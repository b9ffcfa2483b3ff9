/*
 * Reads a key script from left to right into tokens, one for each printable character or braced
 * name, and stops with KeyScriptError at the first thing it cannot read. A braced name is
 * lower-cased, then tried against the plain keys, the extended keys, the two script commands and
 * finally F1 to F10 with or without Shift. Key tokens already hold the string a keyboard delivers,
 * so they can be handed on as they are.
 */
#include "platform/machine/key_script.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "platform/machine/keyboard.h"

namespace qz {
namespace {

std::string lowerCase(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Takes "f1" to "f10" in lower case. "f11" and "f12" give nothing here, since their scan codes do
// not follow on from F10; namedToken finds them in the extended key table first.
std::optional<int> functionKeyNumber(std::string_view name) {
  if (name.size() < 2 || name[0] != 'f') return std::nullopt;
  const std::string_view digits = name.substr(1);
  if (!std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); })) {
    return std::nullopt;
  }
  // The length limit comes before stoi, which would throw on a number too long for an int. A
  // leading zero is refused, so "f01" is no key.
  if (digits.size() > 2 || digits[0] == '0') return std::nullopt;
  const int number = std::stoi(std::string(digits));
  if (number < 1 || number > 10) return std::nullopt;
  return number;
}

std::optional<ScriptToken> namedToken(const std::string& name) {
  using Kind = ScriptToken::Kind;
  struct Named {
    const char* name;
    std::string key;
  };
  static const Named simple[] = {
      {"enter", std::string(1, keys::enter)}, {"esc", std::string(1, keys::escape)},          {"space", " "},
      {"tab", std::string(1, keys::tab)},     {"backspace", std::string(1, keys::backspace)}, {"lbrace", "{"},
  };
  for (const Named& entry : simple) {
    if (name == entry.name) return ScriptToken{Kind::Key, entry.key};
  }
  for (const keys::NamedExtendedKey& entry : keys::namedExtendedKeys) {
    if (name == entry.name) return ScriptToken{Kind::Key, keys::extended(entry.scanCode)};
  }
  if (name == "prtsc") return ScriptToken{Kind::PrintScreen, {}};
  if (name == "snap") return ScriptToken{Kind::Snap, {}};
  if (auto number = functionKeyNumber(name)) {
    // The codes run on from F1, so F10 is 59 - 1 + 10 = 68.
    return ScriptToken{Kind::Key, keys::extended(keys::scan::f1 - 1 + *number)};
  }
  if (name.starts_with("s-")) {
    if (auto number = functionKeyNumber(name.substr(2))) {
      return ScriptToken{Kind::Key, keys::extended(keys::scan::shiftF1 - 1 + *number)};
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<ScriptToken> parseKeyScript(std::string_view script) {
  std::vector<ScriptToken> tokens;
  for (std::size_t i = 0; i < script.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(script[i]);
    if (c == '{') {
      const std::size_t close = script.find('}', i + 1);
      if (close == std::string_view::npos) {
        throw KeyScriptError("unclosed key name in key script: " + std::string(script.substr(i)));
      }
      const std::string name(script.substr(i + 1, close - i - 1));
      const auto token = namedToken(lowerCase(name));
      if (!token) throw KeyScriptError("unknown key name in key script: {" + name + "}");
      tokens.push_back(*token);
      // The loop's own increment then steps past the closing brace.
      i = close;
    } else if (c == '\n' || c == '\r') {
      continue;  // line breaks in a key file only make it readable
    } else if (c >= 32 && c <= 126) {
      tokens.push_back({ScriptToken::Kind::Key, std::string(1, static_cast<char>(c))});
    } else {
      throw KeyScriptError("key script holds a character that is not printable");
    }
  }
  return tokens;
}

}  // namespace qz
