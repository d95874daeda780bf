// Money: a signed 64-bit count of ten-thousandths of a euro, and the exact
// arithmetic the engine uses on it.
#ifndef LORVANE_ENGINE_CURRENCY_H_
#define LORVANE_ENGINE_CURRENCY_H_

#include <compare>
#include <cstdint>

namespace lorvane {

struct Currency {
  int64_t count = 0;  // the value times 10000

  friend constexpr auto operator<=>(Currency, Currency) = default;
};

constexpr int64_t kCurrencyScale = 10000;

// The amount in euro as a double, for what needs no exact cents: charts and
// the best plan's solver, whose results the engine checks by replay.
constexpr double Euro(Currency amount) {
  return static_cast<double>(amount.count) / kCurrencyScale;
}

// Exact sum and difference of the counts. A result outside the 64-bit range
// raises Error(kIntegerOverflow) instead of wrapping.
Currency operator+(Currency a, Currency b);
Currency operator-(Currency a, Currency b);

// count(a × b) = trunc(count(a) × count(b) ÷ 10000), with a 128-bit
// intermediate and truncation toward zero.
Currency MoneyProduct(Currency a, Currency b);

// count(a ÷ b) = trunc(count(a) × 10000 ÷ count(b)), with a 128-bit
// intermediate and truncation toward zero. A zero divisor raises
// Error(kDivisionByZero).
Currency MoneyQuotient(Currency a, Currency b);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_CURRENCY_H_
