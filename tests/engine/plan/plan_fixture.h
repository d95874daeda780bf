// Scenarios for the best plan's tests: the default scenario over a short
// horizon, or any figures written into its cells as a user would type them,
// and the plans, runs and solves the tests compare.
#ifndef LORVANE_TESTS_ENGINE_PLAN_PLAN_FIXTURE_H_
#define LORVANE_TESTS_ENGINE_PLAN_PLAN_FIXTURE_H_

#include <atomic>
#include <cmath>
#include <cstdint>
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

}  // namespace lorvane::plan

#endif  // LORVANE_TESTS_ENGINE_PLAN_PLAN_FIXTURE_H_
