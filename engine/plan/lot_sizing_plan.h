// A good plan quickly, for the best plan's search to start from: each shop
// sized alone (its warehouse, its order days) by PlanArrivals on the demand
// its initial stock leaves, then each warehouse sized alone on the orders the
// shops send it. The links between the sites (stock a warehouse lacks, the
// holding one site's lots cause another) are left to the search.
#ifndef LORVANE_ENGINE_PLAN_LOT_SIZING_PLAN_H_
#define LORVANE_ENGINE_PLAN_LOT_SIZING_PLAN_H_

#include "plan.h"
#include "plan_scenario.h"

namespace lorvane::plan {

Plan LotSizingPlan(const PlanScenario& scenario, const Demand& demand);

// The same sizing again, with the holding of the warehouses' units counted
// from the arrival of the factory orders of `sized` until they leave: the
// shops then tend to order as the stock comes in, and little waits.
Plan CoordinatedPlan(const PlanScenario& scenario, const Demand& demand, const Plan& sized);

// The shops sized as CoordinatedPlan sizes them on the factory orders of
// `factory`, which the plan keeps as they are.
Plan ShopsSizedFor(const PlanScenario& scenario, const Demand& demand, const Plan& factory);

}  // namespace lorvane::plan

#endif  // LORVANE_ENGINE_PLAN_LOT_SIZING_PLAN_H_
