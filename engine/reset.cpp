// The reset of a run and the two ways of opening the scenario window: edit
// mode for a new run, view mode to look at the scenario in force.
#include <array>

#include "cell_catalog.h"
#include "cell_values.h"
#include "chain_cells.h"
#include "operations.h"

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

// Every scenario cell enabled or disabled; in no particular order, since
// nothing can observe one.
void SetScenarioCellsEnabled(CellStore& cells, bool enabled) {
  for (const CellDefault& cell : ScenarioCells())
    cells.SetEnabled(Window::Dati, cell.name, enabled);
}

void EnterEditMode(CellStore& cells) {
  SetScenarioCellsEnabled(cells, true);
  SelectItem(cells, kParameters.demand_type, 0);
  cells.SetVisible(Window::Dati, kSuggerimentoImg, false);
  cells.SetVisible(Window::Dati, kConferma, true);
}

}  // namespace

void NuovaClick(CellStore& cells, Host& host) {
  for (Cell cell : CountersAndAccounts()) WriteText(cells, cell, "0");
  EnterEditMode(cells);
  host.ShowScenarioModal(ScenarioMode::Edit);
}

void VediDatiClick(CellStore& cells, Host& host) {
  cells.SetVisible(Window::Dati, kConferma, false);
  SetScenarioCellsEnabled(cells, false);
  host.ShowScenarioModal(ScenarioMode::View);
}

}  // namespace lorvane
