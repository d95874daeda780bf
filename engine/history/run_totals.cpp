/*
 * Adds one day's record to the totals; a record added twice counts twice.
 */
#include "run_totals.h"

#include "day_record.h"

namespace lorvane {

void RunTotals::Add(const DayRecord& day) {
  if (day.day == 0) return;
  ++days_played;
  for (std::size_t i = 0; i < kSites.size(); ++i) stock[i] += day.sites[i].stock;
  for (std::size_t k = 0; k < kShopCount; ++k) {
    demand[k] += day.shops[k].demand;
    sold[k] += day.shops[k].sold;
    stockout_days[k] += day.shops[k].ran_out ? 1 : 0;
  }
  for (std::size_t w = 0; w < kWarehouseCount; ++w) {
    // Counts days, not units: 1 unit or 500 dispatched both add 1.
    orders[w] += day.sites[kShopCount + w].dispatched > 0 ? 1 : 0;
  }
}

}  // namespace lorvane
