/*
 * Reads a plan scenario from a run's cells, then overwrites its initial stocks and fills in what
 * is under way.
 */
#include "plan_start.h"

#include "cell_values.h"
#include "error.h"

namespace lorvane::plan {

namespace {

void ReadStart(const CellStore& cells, PlanScenario& scenario) {
  for (std::size_t i = 0; i < kSites.size(); ++i) {
    const Site& site = kSites[i];
    scenario.initial_stocks[i] = ReadQuantity(cells, site.stock);
    const Quantity days_left = ReadQuantity(cells, site.days_left);
    // The countdown serves as the arrival day: 2 days left means plan day 2.
    if (days_left > 0) scenario.under_way[i] = {ReadQuantity(cells, site.in_transit), days_left};
  }
}

}  // namespace

PlanScenarioReading ReadPlanScenarioOfRun(const CellStore& cells) {
  PlanScenarioReading reading = ReadPlanScenario(cells);
  if (!reading.scenario) return reading;
  try {
    ReadStart(cells, *reading.scenario);
  } catch (const Error& error) {
    // Some sites may be filled in already, so the half-read scenario is dropped.
    return {std::nullopt, error.message()};
  }
  return reading;
}

}  // namespace lorvane::plan
