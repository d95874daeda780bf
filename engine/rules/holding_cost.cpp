#include "holding_cost.h"

#include "real_arith.h"

namespace lorvane {

Currency DailyHoldingCost(Currency rate, Currency price, Currency days_per_year) {
  return MoneyQuotient(MoneyProduct(rate, price), days_per_year);
}

// The product of two money counts stands kCurrencyScale times too high, so
// the old total is scaled up by as much before the sum and the sum scaled
// back after it.
Currency AddDayOfHolding(Currency booked, Quantity held, Currency rate, Currency price,
                         Quantity days_per_year) {
  const double scale = static_cast<double>(kCurrencyScale);
  double a = RealMul(static_cast<double>(booked.count), scale);
  double b = RealMul(held, static_cast<double>(rate.count));
  b = RealMul(b, static_cast<double>(price.count));
  b = RealDiv(b, days_per_year);
  a = RealAdd(a, b);
  a = RealDiv(a, scale);
  return MoneyFromScaled(a);
}

}  // namespace lorvane
