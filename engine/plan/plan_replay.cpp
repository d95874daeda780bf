#include "plan_replay.h"

#include "cell_values.h"
#include "chain_cells.h"
#include "hidden_run.h"
#include "suggestion.h"

namespace lorvane::plan {

namespace {

void TypeOrders(CellStore& cells, const DayOrders& orders) {
  for (std::size_t i = 0; i < kSites.size(); ++i)
    WriteQuantity(cells, kSites[i].order, orders.orders[i]);
  for (std::size_t k = 0; k < kShopCount; ++k)
    SelectItem(cells, kShops[k].source, orders.sources[k]);
}

}  // namespace

std::vector<DayRecord> PlayDays(const CellStore& scenario, const Demand& demand,
                                const std::function<void(CellStore&, std::size_t)>& before_step) {
  HiddenRun hidden;
  Simulation& run = hidden.run();
  for (Cell cell : CellsOf(Window::Dati)) run.cells().SetText(cell, scenario.GetText(cell));
  run.GiveDemand(demand);
  run.Click("conferma");
  for (std::size_t day = 0; day < demand.size(); ++day) {
    before_step(run.cells(), day);
    run.Click("calcolo");
  }
  const std::span<const DayRecord> history = run.history().Days();
  return {history.begin(), history.end()};
}

std::vector<DayRecord> ReplayPlan(const CellStore& scenario, const Demand& demand,
                                  const Plan& plan) {
  return PlayDays(scenario, demand, [&](CellStore& cells, std::size_t day) {
    if (day < plan.size()) TypeOrders(cells, plan[day]);
  });
}

std::vector<DayRecord> PlayTutor(const CellStore& scenario, const Demand& demand) {
  return PlayDays(scenario, demand, [](CellStore& cells, std::size_t) { SuggestOrders(cells); });
}

Plan PlanPlayed(std::span<const DayRecord> history) {
  Plan plan;
  for (const DayRecord& record : history.subspan(history.empty() ? 0 : 1)) {
    DayOrders& orders = plan.emplace_back();
    for (std::size_t i = 0; i < kSites.size(); ++i) {
      orders.orders[i] = record.sites[i].dispatched;
      if (i < kShopCount) orders.sources[i] = record.sites[i].warehouse;
    }
  }
  return plan;
}

Demand DemandOf(std::span<const DayRecord> history) { return DemandMet(history); }

}  // namespace lorvane::plan
