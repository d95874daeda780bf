/*
 * Cuts a line into words at single spaces, as views into the caller's text, and escapes control
 * characters in what its errors quote.
 */
#include "script_words.h"

#include <cstdio>

namespace lorvane {

std::string Shown(std::string_view text) {
  std::string shown;
  for (char c : text) {
    // Unsigned, so that bytes from 0x80 up pass unchanged even where char is signed.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F) {
      shown += c;
      continue;
    }
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
    shown += escaped;
  }
  return shown;
}

std::string_view ScriptWords::Next(std::string_view what) {
  if (!more_) throw MalformedLine("missing " + std::string(what));
  const size_t space = rest_.find(' ');
  const std::string_view word = rest_.substr(0, space);
  if (word.empty()) throw MalformedLine("extra blank");
  more_ = space != std::string_view::npos;
  rest_ = more_ ? rest_.substr(space + 1) : std::string_view();
  return word;
}

void ScriptWords::ExpectEnd() const {
  if (!more_) return;
  // After the word of "a ", more_ is true and rest_ empty: the trailing space is caught here.
  if (rest_.find_first_not_of(' ') == std::string_view::npos) throw MalformedLine("extra blank");
  throw MalformedLine("unexpected text: " + Shown(rest_));
}

}  // namespace lorvane
