// Money texts, under either decimal separator: ParseMoney on any bytes fails
// only with the engine's error; every count it reads, and the count that the
// input's first eight bytes spell, comes back from its FormatMoney text; and
// FormatProfit shows that count rounded to the cent.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "numbers.h"
#include "require.h"
#include "try_parse.h"

namespace lorvane::fuzz {

namespace {

constexpr int64_t kCountsPerCent = kCurrencyScale / 100;

std::string Shown(Currency value, const std::string& text) {
  return std::to_string(value.count) + " -> \"" + text + "\"";
}

void CheckRoundTrip(Currency value) {
  const std::string text = FormatMoney(value);
  Require(TryParse(ParseMoney, text) == value, "the formatted money parses back",
          Shown(value, text));
}

// No integer digit below 1, no trailing zero in the fraction.
bool HasProfitShape(const std::string& text) {
  const bool leading_zero = text.front() == '0' || text.starts_with("-0");
  const bool trailing_zero =
      text.find(kDecimalSeparator) != std::string::npos && text.back() == '0';
  return !leading_zero && !trailing_zero;
}

// The profit text reads back as a whole number of cents of the value's sign,
// at most half a cent away and on an even number of cents when exactly half;
// it is empty exactly when that rounds to zero.
void CheckProfit(Currency value) {
  const std::string text = FormatProfit(value);
  const int64_t half = kCountsPerCent / 2;
  const bool rounds_to_zero = value.count >= -half && value.count <= half;
  Require(text.empty() == rounds_to_zero, "the profit is empty exactly when it rounds to zero",
          Shown(value, text));
  if (text.empty()) return;
  Require(HasProfitShape(text), "the profit has no leading or trailing zero", Shown(value, text));
  const std::optional<Currency> shown = TryParse(ParseMoney, text);
  Require(shown && shown->count % kCountsPerCent == 0 && (shown->count < 0) == (value.count < 0),
          "the profit reads back as whole cents of the value's sign", Shown(value, text));
  const int64_t distance =
      shown->count > value.count ? shown->count - value.count : value.count - shown->count;
  const bool even_cents = (shown->count / kCountsPerCent) % 2 == 0;
  Require(distance < half || (distance == half && even_cents),
          "the profit is the value rounded to the cent, ties to even", Shown(value, text));
}

void CheckCount(Currency value) {
  CheckRoundTrip(value);
  CheckProfit(value);
}

}  // namespace

}  // namespace lorvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lorvane;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const std::optional<Currency> value = fuzz::TryParse(ParseMoney, text)) {
    fuzz::CheckCount(*value);
  }
  if (size >= sizeof(int64_t)) {
    Currency spelled;
    std::memcpy(&spelled.count, data, sizeof spelled.count);
    fuzz::CheckCount(spelled);
  }
  return 0;
}
