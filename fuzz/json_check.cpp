/*
 * Decides whether a text is one well-formed JSON object in valid UTF-8, building no value from it.
 * JsonReader descends recursively, and its methods share one position that only moves forward.
 * There is no backtracking: a failed read may leave the position midway, so each caller must pass
 * the failure straight up.
 */
#include "json_check.h"

#include <optional>

#include "utf8.h"

namespace lorvane::fuzz {

namespace {

// Bounds the recursion, and with it the stack. The outermost object has depth 0, so 64 nested
// objects and arrays pass and a 65th is refused.
constexpr int kMaxDepth = 64;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::optional<int> HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Reads one JSON text from the start; each Read function consumes what it
// recognises and says whether it was well formed.
class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : text_(text) {}

  bool ReadWholeObject() {
    SkipSpace();
    if (!ReadObject(0)) return false;
    SkipSpace();
    // Anything but white space after the closing brace fails the text, as in "{} x".
    return AtEnd();
  }

 private:
  bool AtEnd() const { return pos_ == text_.size(); }
  // The '\0' given at the end matches no space, digit or opening character, so loops stop there
  // and ReadValue fails through ReadNumber.
  char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }

  bool Take(char c) {
    if (AtEnd() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }

  void SkipSpace() {
    while (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r') ++pos_;
  }

  bool ReadValue(int depth) {
    switch (Peek()) {
      case '{':
        return ReadObject(depth);
      case '[':
        return ReadArray(depth);
      case '"':
        return ReadString();
      case 't':
        return ReadWord("true");
      case 'f':
        return ReadWord("false");
      case 'n':
        return ReadWord("null");
      default:
        return ReadNumber();
    }
  }

  bool ReadObject(int depth) {
    if (depth >= kMaxDepth || !Take('{')) return false;
    SkipSpace();
    // The empty object is settled here, so that after a comma a key is required: {"a":1,} fails.
    if (Take('}')) return true;
    do {
      SkipSpace();
      // Keys are not remembered, so a repeated one passes.
      if (!ReadString()) return false;
      SkipSpace();
      if (!Take(':')) return false;
      SkipSpace();
      if (!ReadValue(depth + 1)) return false;
      SkipSpace();
    } while (Take(','));
    return Take('}');
  }

  bool ReadArray(int depth) {
    if (depth >= kMaxDepth || !Take('[')) return false;
    SkipSpace();
    if (Take(']')) return true;
    do {
      SkipSpace();
      // In "[1,]" the value after the comma starts with ']', which ReadNumber refuses.
      if (!ReadValue(depth + 1)) return false;
      SkipSpace();
    } while (Take(','));
    return Take(']');
  }

  bool ReadWord(std::string_view word) {
    // Near the end substr gives a shorter piece, which cannot equal the word.
    if (text_.substr(pos_, word.size()) != word) return false;
    pos_ += word.size();
    return true;
  }

  // "-"? ("0" | [1-9][0-9]*) ("." [0-9]+)? ([eE] [+-]? [0-9]+)?
  bool ReadNumber() {
    Take('-');
    // A leading zero ends the whole part: in "012" the reader stops at the 1, and the caller fails
    // for want of a comma or a closing bracket.
    if (!Take('0')) {
      if (!IsDigit(Peek())) return false;
      SkipDigits();
    }
    if (Take('.') && !ReadDigits()) return false;
    if (Take('e') || Take('E')) {
      // One sign at most: after '+' a '-' is not taken, so "1e+-5" fails.
      if (!Take('+')) Take('-');
      if (!ReadDigits()) return false;
    }
    return true;
  }

  void SkipDigits() {
    while (IsDigit(Peek())) ++pos_;
  }

  bool ReadDigits() {
    const size_t start = pos_;
    SkipDigits();
    return pos_ > start;
  }

  bool ReadString() {
    if (!Take('"')) return false;
    while (!AtEnd()) {
      const char c = text_[pos_++];
      if (c == '"') return true;
      // Without the cast, bytes from 0x80 up would be negative where char is signed, and non-ASCII
      // text would be refused as control characters.
      if (static_cast<unsigned char>(c) < 0x20) return false;
      if (c == '\\' && !ReadEscape()) return false;
    }
    return false;
  }

  // After the backslash: one of the eight one-letter escapes, or \u.
  bool ReadEscape() {
    if (AtEnd()) return false;
    const char c = text_[pos_++];
    if (c == 'u') return ReadUnicodeEscape();
    return std::string_view("\"\\/bfnrt").find(c) != std::string_view::npos;
  }

  // After "\u": a code unit; a high surrogate must be followed by the escape
  // of a low one, and a low one never stands alone.
  bool ReadUnicodeEscape() {
    const std::optional<char16_t> unit = ReadHex4();
    if (!unit || IsLowSurrogate(*unit)) return false;
    if (!IsHighSurrogate(*unit)) return true;
    if (!Take('\\') || !Take('u')) return false;
    const std::optional<char16_t> low = ReadHex4();
    return low && IsLowSurrogate(*low);
  }

  std::optional<char16_t> ReadHex4() {
    char16_t unit = 0;
    for (int i = 0; i < 4; ++i) {
      const std::optional<int> digit = HexValue(Peek());
      if (!digit) return std::nullopt;
      // Four digits reach at most 0xFFFF, which fits the unit; "00e9" gives 14 × 16 + 9 = 233.
      unit = static_cast<char16_t>(unit * 16 + *digit);
      ++pos_;
    }
    return unit;
  }

  std::string_view text_;
  size_t pos_ = 0;
};

}  // namespace

bool IsJsonObject(std::string_view text) {
  // The encoding is checked first, since the reader itself looks at single bytes and would accept
  // malformed sequences inside strings.
  return IsValidUtf8(text) && JsonReader(text).ReadWholeObject();
}

}  // namespace lorvane::fuzz
