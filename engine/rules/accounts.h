// The sales and cost accounting of a day: demand, sales at the shops, units
// sold, revenue, purchase, ordering and holding costs, and the profit.
#ifndef LORVANE_ENGINE_ACCOUNTS_H_
#define LORVANE_ENGINE_ACCOUNTS_H_

#include "cell_store.h"
#include "history.h"
#include "host.h"

namespace lorvane {

// Books the day's demand, sales and accounts, after the day's arrivals and
// dispatches, and notes in `record` each shop's demand, units sold and
// sell-out, each site's stock and goods in transit as the day ends, and the
// accounts so far. Reads the clock through the host when the demand type
// reseeds the generator. Raises the conversion and real-arithmetic errors at
// the failing read, with every cell written before it left as written.
void BookSalesAndAccounts(CellStore& cells, Host& host, DayRecord& record);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_ACCOUNTS_H_
