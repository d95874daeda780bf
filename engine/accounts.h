// The sales and cost accounting of a day: demand, sales at the shops, units
// sold, revenue, purchase, ordering and holding costs, and the profit.
#ifndef LORVANE_ENGINE_ACCOUNTS_H_
#define LORVANE_ENGINE_ACCOUNTS_H_

#include <array>

#include "cell_store.h"
#include "chain_cells.h"
#include "currency.h"
#include "host.h"
#include "numbers.h"

namespace lorvane {

// What a day's sales and accounts came to: the units each shop sold and
// whether it sold out, and the running totals with the profit.
struct DaySales {
  std::array<Quantity, kShopCount> sold{};
  std::array<bool, kShopCount> ran_out{};
  Currency revenue;
  Currency purchases;
  Currency ordering_costs;
  Currency holding_costs;
  Currency profit;
};

// Books the day's demand, sales and accounts, after the day's arrivals and
// dispatches, and returns what they came to. Reads the clock through the host
// when the demand type reseeds the generator. Raises the conversion and
// real-arithmetic errors at the failing read, with every cell written before
// it left as written.
DaySales BookSalesAndAccounts(CellStore& cells, Host& host);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_ACCOUNTS_H_
