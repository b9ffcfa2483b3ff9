// What the SVG harnesses require of a drawing: libxml2 reads it as a document
// whose root is an svg element; else the harness aborts, which libFuzzer reports.
#pragma once

#include <libxml/parser.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace qzfuzz {

inline void require(bool holds) {
  if (!holds) std::abort();
}

// libxml2 would print every error it finds; a finding's input shows it again.
inline void quietXml(void*, const char*, ...) {}

inline void checkSvg(const std::string& svg, const char* name) {
  xmlSetGenericErrorFunc(nullptr, quietXml);
  xmlDocPtr document = xmlReadMemory(svg.data(), static_cast<int>(svg.size()), name, nullptr,
                                     XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_HUGE);
  require(document != nullptr);
  const xmlNode* root = xmlDocGetRootElement(document);
  require(root != nullptr && std::strcmp(reinterpret_cast<const char*>(root->name), "svg") == 0);
  xmlFreeDoc(document);
}

}  // namespace qzfuzz
