// Parsing in the harnesses, where a text that does not parse is an ordinary
// outcome and any other failure a fault.
#ifndef LORVANE_FUZZ_TRY_PARSE_H_
#define LORVANE_FUZZ_TRY_PARSE_H_

#include <optional>
#include <string_view>

#include "error.h"

namespace lorvane::fuzz {

// What `parse` reads from `text`; nothing when it raises the engine's Error.
template <typename Value>
std::optional<Value> TryParse(Value (*parse)(std::string_view), std::string_view text) {
  try {
    return parse(text);
  } catch (const Error&) {
    return std::nullopt;
  }
}

}  // namespace lorvane::fuzz

#endif  // LORVANE_FUZZ_TRY_PARSE_H_
