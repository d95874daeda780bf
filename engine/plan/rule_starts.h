// The rules the tuning starts from: for every way of choosing the shops'
// warehouses and of leaving a warehouse to sell what it holds without ever
// reordering, levels worked out from the scenario's figures as a textbook
// would (the demand over the time an order takes, a safety margin, the
// economic order quantity), so that the search begins near every shape a good
// rule can take.
#ifndef LORVANE_ENGINE_PLAN_RULE_STARTS_H_
#define LORVANE_ENGINE_PLAN_RULE_STARTS_H_

#include <vector>

#include "numbers.h"
#include "ordering_rule.h"
#include "plan_scenario.h"

namespace lorvane::plan {

// How each day's demand comes: drawn from 0 to the ceiling, the ceiling
// every day, or none at all.
enum class StartDemand { kDrawn, kFixed, kNone };

// The largest reorder point or level a start or a search gives a site.
inline constexpr Quantity kLargestLevel = 1'000'000'000;

struct StartFigures {
  PlanScenario scenario;
  Quantity horizon = 0;
  Quantity ceiling = 0;
  StartDemand demand = StartDemand::kNone;
};

// Every start, without repeats, in a fixed order; levels within 0 and
// kLargestLevel. Never fails.
std::vector<OrderingRule> StartingRules(const StartFigures& figures);

}  // namespace lorvane::plan

#endif  // LORVANE_ENGINE_PLAN_RULE_STARTS_H_
