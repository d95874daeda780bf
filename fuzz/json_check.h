// A strict check of the JSON lines the runner prints, for the harnesses that
// look at its output.
#ifndef LORVANE_FUZZ_JSON_CHECK_H_
#define LORVANE_FUZZ_JSON_CHECK_H_

#include <string_view>

namespace lorvane::fuzz {

// True when `text` is valid UTF-8 and exactly one JSON object as RFC 8259
// writes it, white space allowed only where JSON allows it: strings without
// raw control characters, only the defined escapes, every \u surrogate in a
// high-low pair; numbers in JSON's own form; true, false and null spelled in
// lower case. Nesting deeper than 64 levels counts as invalid.
bool IsJsonObject(std::string_view text);

}  // namespace lorvane::fuzz

#endif  // LORVANE_FUZZ_JSON_CHECK_H_
