#include "plotdata/text_rules.h"

namespace qz {

std::string upperCase(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

void squeezeBlanks(std::string& text) {
  std::string result;
  result.reserve(text.size());
  bool afterBlank = true;
  for (char c : text) {
    if (c != ' ') {
      result += c;
      afterBlank = false;
    } else if (!afterBlank) {
      result += c;
      afterBlank = true;
    }
  }
  text = std::move(result);
}

}  // namespace qz
