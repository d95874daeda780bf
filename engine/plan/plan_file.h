// A plan as a run file: the lines that type it, day by day, into a run of its
// scenario that meets the demand it was made for, so that the file replays to
// the same figures anywhere and opens in the windows like any saved run.
#ifndef LORVANE_ENGINE_PLAN_PLAN_FILE_H_
#define LORVANE_ENGINE_PLAN_PLAN_FILE_H_

#include <string>
#include <vector>

#include "cell_store.h"
#include "plan.h"

namespace lorvane::plan {

// The scenario window's values of `cells` and `demand`, the scenario
// confirmed, then for each day of `plan` its orders and their warehouses
// typed and the next day asked for.
std::vector<std::string> PlanFileLines(const CellStore& cells, const Demand& demand,
                                       const Plan& plan);

}  // namespace lorvane::plan

#endif  // LORVANE_ENGINE_PLAN_PLAN_FILE_H_
