// What holding units costs: the two ways the engine works it out from a
// yearly holding rate, a unit's purchase price and the days of a year. The
// scenario confirmation prices one unit for a day, as money cut to the
// ten-thousandth; the day step books the day's cost of all the units a site
// holds at once, in real arithmetic, so that it keeps the fractions of the
// single unit's cost.
#ifndef LORVANE_ENGINE_HOLDING_COST_H_
#define LORVANE_ENGINE_HOLDING_COST_H_

#include "currency.h"
#include "numbers.h"

namespace lorvane {

// One unit held for a day: rate × price ÷ days per year, each step the money
// product or quotient (cut toward zero). Raises Error(kDivisionByZero) when
// `days_per_year` is zero.
Currency DailyHoldingCost(Currency rate, Currency price, Currency days_per_year);

// `booked` plus a day's holding of `held` units: held × rate × price ÷ days
// per year, summed on counts in real arithmetic and back to money to the
// nearest count. Raises the real arithmetic errors (a zero `days_per_year`
// among them) and those of MoneyFromScaled.
Currency AddDayOfHolding(Currency booked, Quantity held, Currency rate, Currency price,
                         Quantity days_per_year);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_HOLDING_COST_H_
