#include "reset.h"

#include <array>

#include "cell_values.h"
#include "chain_cells.h"
#include "scenario_modes.h"

namespace lorvane {

namespace {

// The 50 counters and accounts a new run starts from "0": the run's own
// counters, the warehouses' then the shops' slots and orders, the
// warehouses' costs, the shops' accounts, the totals.
constexpr std::array<Cell, 50> CountersAndAccounts() {
  std::array<Cell, 50> counters{};
  std::size_t next = 0;
  for (Cell cell : {kRun.factory_supplied, kRun.day, kRun.profit}) counters[next++] = cell;
  for (Cell Site::*slot : {&Site::order, &Site::in_transit, &Site::days_left}) {
    for (std::size_t i : kWarehousesFirst) counters[next++] = kSites[i].*slot;
  }
  for (Cell Site::*cost : {&Site::ordering_cost, &Site::holding_cost}) {
    for (std::size_t w = 0; w < kWarehouseCount; ++w) counters[next++] = WarehouseSite(w).*cost;
  }
  for (Cell Shop::*account : {&Shop::demand, &Shop::revenue, &Shop::purchase}) {
    for (const Shop& shop : kShops) counters[next++] = shop.*account;
  }
  for (Cell Site::*cost : {&Site::ordering_cost, &Site::holding_cost}) {
    for (std::size_t k = 0; k < kShopCount; ++k) counters[next++] = ShopSite(k).*cost;
  }
  for (Cell total :
       {kRun.units_sold, kRun.revenue, kRun.purchases, kRun.ordering_costs, kRun.holding_costs}) {
    counters[next++] = total;
  }
  return counters;
}

}  // namespace

void StartNewRun(RunContext& run) {
  for (Cell cell : CountersAndAccounts()) WriteText(run.cells, cell, "0");
  run.events.RunCleared();
  EnterEditMode(run.cells);
  run.host.ShowScenarioModal(ScenarioMode::Edit);
}

}  // namespace lorvane
