// UTF-8 as the system reads it from outside (scripts, saved files): strictly
// valid text only, and single characters decoded to code points.
#ifndef LORVANE_ENGINE_UTF8_H_
#define LORVANE_ENGINE_UTF8_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lorvane {

// The byte-order mark that may open a UTF-8 file.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// True when `text` is well-formed UTF-8: no overlong form, no encoded
// surrogate, nothing above U+10FFFF, no sequence cut short.
bool IsValidUtf8(std::string_view text);

// The code point that `text` holds when it is exactly one well-formed UTF-8
// character; nothing otherwise.
std::optional<char32_t> SingleCharacter(std::string_view text);

// A file's name as it may be shown, always valid UTF-8: its valid characters
// as they stand but for the backslash, shown as "\\", and each byte of what
// is not valid UTF-8 as "\xHH" (two hex digits, capitals), so that two names
// are never shown alike.
std::string ShownName(std::string_view name);

// A character of the basic multilingual plane in UTF-8; a lone surrogate,
// which is no character, as the replacement character U+FFFD.
std::string Utf8(char16_t character);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_UTF8_H_
