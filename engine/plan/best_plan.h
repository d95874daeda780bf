// The best plan with hindsight: the orders and warehouse choices, day by day,
// that make the most profit over a run's days knowing its whole demand, with
// a bound no plan typed on that demand can beat.
#ifndef LORVANE_ENGINE_PLAN_BEST_PLAN_H_
#define LORVANE_ENGINE_PLAN_BEST_PLAN_H_

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "currency.h"
#include "day_record.h"
#include "plan.h"
#include "plan_model.h"
#include "plan_scenario.h"

namespace lorvane::plan {

// A bound from the bound's program with these windows, its interior point
// stopped after these iterations: quicker than the tight one, less tight.
struct QuickBound {
  ModelWindows windows;
  int iterations = 30;
};

// How much work the search may do; the same work gives the same result. The
// defaults suit every horizon: the bound is the linear relaxation, the plan
// comes from moving the factory orders of a lot-sizing plan, then from relax
// and fix. For short horizons (up to 60 days) CBC's
// searches, bound_search and nodes, close most of the gap that is left (the
// bound's search also finds plans), and with exact_losses can prove a plan
// the best.
struct PlanWork {
  bool bound_search = false;  // CBC's search for the bound (cuts at the root), else the relaxation
  int64_t bound_nodes = 0;    // the search's branch-and-bound nodes
  int64_t nodes = 0;  // CBC's search for the plan from the best start: its nodes; none: the start
  int64_t start_nodes = 20;      // the same for completing each start
  int64_t factory_tries = 2000;  // plans tried moving factory orders (SearchFactoryDays)
  // Every start completed (the lot-sizing plans, the runs given); else only
  // the factory search's best, or the coordinated plan without it: on long
  // horizons each completion is a long solve, and the runs given are
  // compared by their replay anyway.
  bool every_start = true;
  int fix_days = 10;     // days whose shipments relax and fix sets at once; 0: no relax and fix
  int improve_days = 0;  // days whose shipments fix and optimise frees at once; none: 0
  int64_t improve_nodes = 20;  // branch-and-bound nodes for each window freed
  Quantity longest_horizon = 1000;
  bool exact_losses = false;  // the programs' losses exact (Losses): larger, slower programs
  // Wide windows: a tight bound, and a relaxation that guides relax and fix
  // well; the search (bound_search, nodes) is quicker with narrower ones.
  ModelWindows windows{10, 40};
  // Without bound_search: first bounds, before the tight one, each told as
  // it comes (QuickBound).
  std::vector<QuickBound> quick_bounds = {{{5, 10}, 30}, {{10, 40}, 40}};
};

// How the search goes, in euro: the bound, the profit of the best plan found
// so far, and their gap relative to the bound; no gap while no plan is found,
// nor while the best plan is no gain (0 € or less): the bound is then a few
// ten-thousandths of a euro at most, and a fraction of it means nothing.
struct PlanProgress {
  double bound = 0;
  std::optional<double> best;
  std::optional<double> gap;
};

enum class PlanStatus { kSolved, kCancelled, kCannotCompute };

struct BestPlan {
  PlanStatus status = PlanStatus::kCannotCompute;
  std::string reason;    // why not, when it cannot be computed
  Plan plan;             // none when cancelled before any was found
  Currency profit;       // the plan's profit in the model
  Currency bound;        // the most any plan typed on the demand makes, when `bounded`
  bool bounded = false;  // the search got as far as its bound
  bool proven = false;   // the plan is the best, within the rounding tolerance
  Currency tolerance;    // how far a replay's profit may be from `profit`
};

// The best plan for `demand` (day 1 first) in `scenario`, its search started
// from the runs `starts` (histories of runs of that demand, day 0 first).
// From a day of a run, the scenario starts from the run's state at its end
// (ReadPlanScenarioAfterDay), the demand is that of the days after it, and
// the starts are runs that reach it the same way, from its record on.
// `progress` is called now and then from the solving thread; setting `cancel`
// from another thread makes the solve return soon after.
BestPlan SolveBestPlan(const PlanScenario& scenario, const Demand& demand,
                       std::span<const std::span<const DayRecord>> starts, const PlanWork& work,
                       const std::function<void(const PlanProgress&)>& progress,
                       const std::atomic<bool>& cancel);

}  // namespace lorvane::plan

#endif  // LORVANE_ENGINE_PLAN_BEST_PLAN_H_
