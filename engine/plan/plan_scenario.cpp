/*
 * Turns the scenario's cells into the figures a plan starts from, and derives daily holding cost,
 * starting units and first free day from them. An Error raised anywhere in the read drops the
 * whole scenario and leaves its message instead. The read leaves shipments under way at zero
 * units, so StartUnits then gives the initial stock alone and FirstFreeDay gives 1.
 */
#include "plan_scenario.h"

#include "cell_values.h"
#include "error.h"
#include "travel_time.h"

namespace lorvane::plan {

namespace {

PlanLink ReadLink(const CellStore& cells, const Link& link) {
  return {ReadTravelTime(cells, link), ReadMoney(cells, link.shipment_cost)};
}

PlanScenario ReadScenario(const CellStore& cells) {
  PlanScenario scenario;
  static_cast<ScenarioCosts&>(scenario) = ReadScenarioCosts(cells);
  for (std::size_t i = 0; i < kSiteCount; ++i) {
    // The confirmation copies the text; the day step parses it as a quantity.
    scenario.initial_stocks[i] = ReadQuantity(cells, kSites[i].initial_stock);
  }
  for (std::size_t w = 0; w < kWarehouseCount; ++w) {
    scenario.factory_links[w] = ReadLink(cells, kWarehouses[w].from_factory);
    for (std::size_t k = 0; k < kShopCount; ++k) {
      scenario.shop_links[k][w] = ReadLink(cells, kShops[k].from[w]);
    }
  }
  return scenario;
}

}  // namespace

double DailyHolding(const PlanScenario& scenario, std::size_t site) {
  // Both counts carry the currency scale, hence the two divisions by it: a rate of 0.25 on a 10
  // euro unit over 250 days is 0.01 euro a day.
  return static_cast<double>(scenario.holding_rates[site].count) *
         static_cast<double>(scenario.unit_cost.count) /
         (static_cast<double>(scenario.days_per_year) * kCurrencyScale * kCurrencyScale);
}

double StartUnits(const PlanScenario& scenario, std::size_t site) {
  return static_cast<double>(scenario.initial_stocks[site]) +
         static_cast<double>(scenario.under_way[site].units);
}

int FirstFreeDay(const PlanScenario& scenario, std::size_t site) {
  const UnderWay& shipment = scenario.under_way[site];
  return shipment.units > 0 ? static_cast<int>(shipment.arrival) : 1;
}

PlanScenarioReading ReadPlanScenario(const CellStore& cells) {
  try {
    return {ReadScenario(cells), {}};
  } catch (const Error& error) {
    return {std::nullopt, error.message()};
  }
}

}  // namespace lorvane::plan
