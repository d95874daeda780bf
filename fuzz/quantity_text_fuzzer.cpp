// Quantity texts: ParseQuantity on any bytes fails only with the engine's
// error; a value it reads comes back from its FormatQuantity text, and a plain
// decimal text reads as money to the same value in ten-thousandths.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "numbers.h"
#include "require.h"
#include "try_parse.h"

namespace lorvane::fuzz {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Blanks, an optional sign, then decimal digits only: no hexadecimal prefix.
bool IsPlainDecimal(std::string_view text) {
  const size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return false;
  text.remove_prefix(start);
  if (text.front() == '+' || text.front() == '-') text.remove_prefix(1);
  if (text.empty()) return false;
  for (char c : text) {
    if (!IsDigit(c)) return false;
  }
  return true;
}

void CheckQuantityText(std::string_view text) {
  const std::optional<Quantity> value = TryParse(ParseQuantity, text);
  if (!value) return;
  const std::string formatted = FormatQuantity(*value);
  Require(TryParse(ParseQuantity, formatted) == value, "the formatted quantity parses back",
          std::string(text) + " -> " + formatted);
  if (!IsPlainDecimal(text)) return;
  const std::optional<Currency> money = TryParse(ParseMoney, text);
  Require(money && money->count == int64_t{*value} * kCurrencyScale,
          "a plain decimal quantity reads as the same money", std::string(text));
}

}  // namespace

}  // namespace lorvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  lorvane::fuzz::CheckQuantityText(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
