// The state a plan starts from when it starts after a day of a run: what
// the day step carries into the next day, read from the run's cells.
#ifndef LORVANE_ENGINE_PLAN_PLAN_START_H_
#define LORVANE_ENGINE_PLAN_PLAN_START_H_

#include "cell_store.h"
#include "plan_scenario.h"

namespace lorvane::plan {

// The scenario `cells` hold (ReadPlanScenario), started from the state of
// their run at the end of its day: each site's stock on hand, and the
// shipment under way to it, as the next day step reads them. A slot whose
// countdown is over holds nothing that will arrive. From day 0 the stocks
// on hand are the initial stocks and nothing is under way.
PlanScenarioReading ReadPlanScenarioOfRun(const CellStore& cells);

}  // namespace lorvane::plan

#endif  // LORVANE_ENGINE_PLAN_PLAN_START_H_
