// The sales and cost accounting of a day: demand, sales at the shops, units
// sold, revenue, purchase, ordering and holding costs, and the profit.
#ifndef LORVANE_ENGINE_ACCOUNTS_H_
#define LORVANE_ENGINE_ACCOUNTS_H_

#include <array>

#include "cell_store.h"
#include "currency.h"
#include "day_outcome.h"
#include "demand_source.h"

namespace lorvane {

// `booked` plus `sold` units at `unit_price`, as a shop's revenue or purchase
// grows by a day's sales: the sum taken on counts in real arithmetic, back to
// money to the nearest count. Raises the errors of the real arithmetic and of
// MoneyFromScaled.
Currency AddSalesAmount(Currency booked, Quantity sold, Currency unit_price);

// Books day `day`'s demand, taken from `demand`, then the sales and accounts,
// after the day's arrivals and dispatches, and notes in `sales` what each
// shop sold. Raises the conversion and arithmetic errors at the failing read
// or sum, with every cell written before it left as written: a running
// amount of every shop or site is written before their total is summed.
void BookSalesAndAccounts(CellStore& cells, DemandSource& demand, Quantity day,
                          std::array<Sales, kShopCount>& sales);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_ACCOUNTS_H_
