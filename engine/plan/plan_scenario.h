// The figures of a confirmed scenario that bind a plan: prices, the days of a
// year, holding rates, the ten supply links; and the state the plan starts
// from: the stocks on hand and the shipments under way.
#ifndef LORVANE_ENGINE_PLAN_PLAN_SCENARIO_H_
#define LORVANE_ENGINE_PLAN_PLAN_SCENARIO_H_

#include <array>
#include <optional>
#include <string>

#include "cell_store.h"
#include "chain_cells.h"
#include "currency.h"
#include "numbers.h"
#include "scenario_prices.h"

namespace lorvane::plan {

// A supply link: its travel time as the day step takes it (never below the
// shortest travel time) and the cost of one shipment.
struct PlanLink {
  Quantity travel_days = 2;
  Currency shipment_cost;
};

// A shipment under way to a site when the plan starts: its units, and the
// plan's day it arrives on (1 for the first), before that day's dispatches.
// A shipment sent to the site before then replaces it, its units lost.
struct UnderWay {
  Quantity units = 0;
  Quantity arrival = 0;
};

struct PlanScenario : ScenarioCosts {
  std::array<PlanLink, kWarehouseCount> factory_links{};
  std::array<std::array<PlanLink, kWarehouseCount>, kShopCount> shop_links{};  // [shop][warehouse]
  // In the order of kSites: the units on hand when the plan starts (a run's
  // initial stocks from day 0), and the shipment under way to each site, one
  // at most (none from day 0).
  std::array<Quantity, kSiteCount> initial_stocks{};
  std::array<UnderWay, kSiteCount> under_way{};
};

// What holding one unit at a site (in the order of kSites) costs a day, in
// euro, as the accounts book it.
double DailyHolding(const PlanScenario& scenario, std::size_t site);

// The units a site has at the start or on their way to it.
double StartUnits(const PlanScenario& scenario, std::size_t site);

// The first day a shipment to a site may leave without replacing the one
// under way to it: the day that one arrives, else the plan's first.
int FirstFreeDay(const PlanScenario& scenario, std::size_t site);

// A scenario read from its cells, or the message of the first cell that does
// not parse.
struct PlanScenarioReading {
  std::optional<PlanScenario> scenario;
  std::string error;
};

// Reads the scenario window's cells as the day step reads them: prices, rates
// and shipment costs as money, the days of a year, the travel times and the
// initial stocks as quantities.
PlanScenarioReading ReadPlanScenario(const CellStore& cells);

}  // namespace lorvane::plan

#endif  // LORVANE_ENGINE_PLAN_PLAN_SCENARIO_H_
