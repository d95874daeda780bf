// A day of a run's history: what the charts, the debriefing, the exports and
// the comparisons of runs read. Built in one place, RecordDay, from the cells
// as a day left them and what the day step noted that the cells do not keep.
#ifndef LORVANE_ENGINE_DAY_RECORD_H_
#define LORVANE_ENGINE_DAY_RECORD_H_

#include <array>
#include <span>
#include <vector>

#include "cell_store.h"
#include "chain_cells.h"
#include "currency.h"
#include "day_outcome.h"
#include "demand_source.h"
#include "numbers.h"

namespace lorvane {

// A site at the end of a day: units on hand, units and days of the shipment
// under way to it, and the order dispatched to it that day (0 for none) with,
// for a shop, the warehouse it left from (0 for A, 1 for B).
struct SiteDay {
  Quantity stock = 0;
  Quantity in_transit = 0;
  Quantity days_left = 0;
  Quantity dispatched = 0;
  int warehouse = 0;

  bool operator==(const SiteDay&) const = default;
};

// A shop's sales of a day: the demand, the units sold, and whether the shop
// sold out (ended the day with nothing on hand).
struct ShopDay {
  Quantity demand = 0;
  Quantity sold = 0;
  bool ran_out = false;

  bool operator==(const ShopDay&) const = default;
};

struct DayRecord {
  Quantity day = 0;
  std::array<SiteDay, kSites.size()> sites{};  // in the order of kSites
  std::array<ShopDay, kShopCount> shops{};
  // The accounts so far.
  Currency revenue;
  Currency purchases;
  Currency ordering_costs;
  Currency holding_costs;
  Currency profit;

  bool operator==(const DayRecord&) const = default;
};

// The day the cells hold: the day, each site's stock, shipment under way and
// days left, each shop's demand and the four running totals, with the profit
// they make; and from `outcome` the orders dispatched and what each shop
// sold. A cell that does not parse counts as 0: after a day step every one of
// them parses, and only a run's day 0 (no outcome) can meet a text such as
// the placeholders a window shows before its first run.
DayRecord RecordDay(const CellStore& cells, const DayOutcome& outcome = {});

// The demand each shop met on each day of a history (day 0 first), day 1
// first.
std::vector<ShopDemands> DemandMet(std::span<const DayRecord> history);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_DAY_RECORD_H_
