// Better plans near a given one, found by moving its factory orders one at
// a time: a few days earlier or later, dropped, or one more halfway to the
// next, the shops sized again on the factory orders after each move
// (ShopsSizedFor). A move is kept when the plan's program earns more with
// it. Quick where relax and fix is slow: each plan tried is a warm solve of a
// small program with every shipment set.
#ifndef LORVANE_ENGINE_PLAN_FACTORY_DAY_SEARCH_H_
#define LORVANE_ENGINE_PLAN_FACTORY_DAY_SEARCH_H_

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>

#include "plan.h"
#include "plan_model.h"
#include "plan_scenario.h"

namespace lorvane::plan {

// The best plan found from `start` (its shops as ShopsSizedFor sizes them,
// the units of its orders left to the program), after at most `most_tries`
// plans tried, the start among them; none when the start has no solution
// with whole units, or none is tried.
// `improved` hears the cost of each better plan.
std::optional<Plan> SearchFactoryDays(const PlanScenario& scenario, const Demand& demand,
                                      Losses losses, const Plan& start, int64_t most_tries,
                                      const std::function<void(double)>& improved,
                                      const std::atomic<bool>& cancel);

}  // namespace lorvane::plan

#endif  // LORVANE_ENGINE_PLAN_FACTORY_DAY_SEARCH_H_
