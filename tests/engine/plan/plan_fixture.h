// Scenarios for the best plan's tests: the default scenario over a short
// horizon, or any figures written into its cells as a user would type them,
// and the plans, runs and solves the tests compare.
#ifndef LORVANE_TESTS_ENGINE_PLAN_PLAN_FIXTURE_H_
#define LORVANE_TESTS_ENGINE_PLAN_PLAN_FIXTURE_H_

#include <atomic>
#include <cmath>
#include <cstdint>
#include <random>
#include <span>
#include <variant>
#include <vector>

#include "best_plan.h"
#include "cell_values.h"
#include "chain_cells.h"
#include "class_demand.h"
#include "memory_cell_store.h"
#include "plan_replay.h"
#include "plan_scenario.h"

namespace lorvane::plan {

// A solve with no progress wanted and no cancelling.
inline BestPlan Solve(const PlanScenario& scenario, const Demand& demand,
                      std::span<const std::span<const DayRecord>> starts = {},
                      const PlanWork& work = {}) {
  const std::atomic<bool> cancel{false};
  return SolveBestPlan(scenario, demand, starts, work, {}, cancel);
}

inline Currency Euros(double euro) { return Currency{std::llround(euro * kCurrencyScale)}; }

// The profit at the end of a played run.
inline Currency FinalProfit(const std::vector<DayRecord>& history) { return history.back().profit; }

// The default scenario's cells set to `days` days of random demand, and the
// demand drawn from `seed`.
inline Demand RandomDemand(MemoryCellStore& cells, int days, uint32_t seed = 1) {
  WriteQuantity(cells, kParameters.horizon, days);
  SelectItem(cells, kParameters.demand_type, 1);  // variabili
  return std::get<std::vector<ShopDemands>>(DrawClassDemand(cells, seed));
}

inline PlanScenario ScenarioOf(const CellStore& cells) {
  const PlanScenarioReading reading = ReadPlanScenario(cells);
  EXPECT_TRUE(reading.scenario) << reading.error;
  return reading.scenario.value_or(PlanScenario{});
}

// A random scenario over a few days, with its demand: every figure drawn in
// a range where the tutor's suggestion works too.
struct RandomCase {
  MemoryCellStore cells;
  Demand demand;
};

inline RandomCase DrawCase(std::mt19937& random, int days) {
  const auto draw = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  RandomCase drawn;
  CellStore& cells = drawn.cells;
  WriteQuantity(cells, kParameters.horizon, days);
  const int price = draw(40, 150);
  WriteMoney(cells, kParameters.sale_price, Euros(price));
  WriteMoney(cells, kParameters.unit_cost, Euros(draw(5, price)));
  WriteQuantity(cells, kParameters.days_per_year, draw(200, 400));
  for (std::size_t i = 0; i < kSites.size(); ++i) {
    WriteMoney(cells, kSites[i].holding_rate, Currency{draw(5, 100) * 100});
    WriteQuantity(cells, kSites[i].initial_stock, draw(0, i < kShopCount ? 15 : 60));
  }
  for (std::size_t w = 0; w < kWarehouseCount; ++w) {
    WriteQuantity(cells, kWarehouses[w].from_factory.travel_time, draw(2, days - 2));
    WriteMoney(cells, kWarehouses[w].from_factory.shipment_cost, Euros(draw(0, 200)));
    for (std::size_t k = 0; k < kShopCount; ++k) {
      WriteQuantity(cells, kShops[k].from[w].travel_time, draw(1, 6));
      WriteMoney(cells, kShops[k].from[w].shipment_cost, Currency{draw(0, 400) * 1000});
    }
  }
  for (int t = 0; t < days; ++t) {
    drawn.demand.push_back({draw(0, 4), draw(0, 4), draw(0, 4), draw(0, 5)});
  }
  return drawn;
}

// A plan as a student might type it, replacing shipments on their way and
// ordering from empty warehouses as often as not.
inline Plan DrawPlan(std::mt19937& random, int days) {
  const auto draw = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  Plan plan(days);
  for (DayOrders& day : plan) {
    for (std::size_t i = 0; i < kSites.size(); ++i) {
      if (draw(0, 2) == 0) day.orders[i] = draw(1, i < kShopCount ? 25 : 60);
    }
    for (std::size_t k = 0; k < kShopCount; ++k) day.sources[k] = draw(0, 1);
  }
  return plan;
}

}  // namespace lorvane::plan

#endif  // LORVANE_TESTS_ENGINE_PLAN_PLAN_FIXTURE_H_
