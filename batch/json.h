// The small part of JSON the runner writes: quoted strings.
#ifndef LORVANE_BATCH_JSON_H_
#define LORVANE_BATCH_JSON_H_

#include <cstdio>
#include <string>
#include <string_view>

namespace lorvane::batch {

// `text` (UTF-8) as a JSON string literal, quotes included.
inline std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

}  // namespace lorvane::batch

#endif  // LORVANE_BATCH_JSON_H_
