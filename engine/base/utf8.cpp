/*
 * Decodes UTF-8 one character at a time, and builds the validity check, the single-character read
 * and the shown names on that one step. DecodeFirst reads the first byte unchecked, so its callers
 * make sure the text is not empty and then move on by the length it returns. Utf8 goes the other
 * way, encoding one 16-bit unit without the decoder.
 */
#include "utf8.h"

namespace lorvane {

namespace {

struct Decoded {
  char32_t code;
  size_t length;
};

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The character at the start of `text`, or nothing when its bytes are not a
// well-formed sequence. The bounds of the second byte exclude the overlong
// forms, the surrogates and the code points above U+10FFFF.
std::optional<Decoded> DecodeFirst(std::string_view text) {
  const auto byte = [text](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return Decoded{lead, 1};
  size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  char32_t code = 0;
  // 0xC0 and 0xC1 could only start overlong forms, so they fall through to the failure below, as
  // do stray continuation bytes and leads above 0xF4.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0F;
    // After 0xE0 a second byte below 0xA0 would encode less than U+0800; after 0xED one above 0x9F
    // would encode a surrogate.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return std::nullopt;
  }
  // The size test must come first, because byte(1) reads past the end of a text cut short.
  if (text.size() < length || byte(1) < low || byte(1) > high) return std::nullopt;
  for (size_t i = 1; i < length; ++i) {
    if (!IsContinuation(byte(i))) return std::nullopt;
    // Each continuation byte adds six bits: for C3 A8 the code goes from 3 to (3 << 6) | 0x28 =
    // 0xE8.
    code = (code << 6) | (byte(i) & 0x3F);
  }
  return Decoded{code, length};
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  while (!text.empty()) {
    const std::optional<Decoded> character = DecodeFirst(text);
    if (!character) return false;
    text.remove_prefix(character->length);
  }
  return true;
}

std::optional<char32_t> SingleCharacter(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const std::optional<Decoded> character = DecodeFirst(text);
  if (!character || character->length != text.size()) return std::nullopt;
  return character->code;
}

std::string ShownName(std::string_view name) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string shown;
  while (!name.empty()) {
    const std::optional<Decoded> character = DecodeFirst(name);
    // A bad byte is consumed alone, so the loop always advances and decoding resumes at the next
    // byte: C3 41 is shown as "\xC3A".
    const size_t length = character ? character->length : 1;
    if (!character) {
      const auto byte = static_cast<unsigned char>(name.front());
      shown.append("\\x").push_back(kHex[byte >> 4]);
      shown.push_back(kHex[byte & 0xF]);
    } else if (name.front() == '\\') {
      // Doubling the backslash keeps a name that literally contains "\xC3" distinct from one
      // holding the raw byte.
      shown.append("\\\\");
    } else {
      shown.append(name.substr(0, length));
    }
    name.remove_prefix(length);
  }
  return shown;
}

std::string Utf8(char16_t character) {
  const char32_t code = character >= 0xD800 && character <= 0xDFFF ? 0xFFFD : character;
  std::string text;
  if (code < 0x80) {
    text += static_cast<char>(code);
  } else if (code < 0x800) {
    text += static_cast<char>(0xC0 | (code >> 6));
    text += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    // Three bytes carry 4, 6 and 6 bits: U+20AC becomes E2 82 AC.
    text += static_cast<char>(0xE0 | (code >> 12));
    text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (code & 0x3F));
  }
  return text;
}

}  // namespace lorvane
