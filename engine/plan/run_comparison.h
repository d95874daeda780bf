// How good a run was: the run as played, the tutor's policy, the best
// ordering rule without hindsight and the best plan with hindsight, all four
// played by the engine from the same scenario and day 0 on the demand the run
// met, with their figures side by side.
#ifndef LORVANE_ENGINE_PLAN_RUN_COMPARISON_H_
#define LORVANE_ENGINE_PLAN_RUN_COMPARISON_H_

#include <array>
#include <atomic>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "best_plan.h"
#include "cell_store.h"
#include "day_record.h"
#include "history.h"
#include "ordering_rule.h"
#include "plan.h"
#include "run_figures.h"
#include "site_accounts.h"

namespace lorvane::plan {

// A run of the comparison: its history (day 0 first) and what it is made of.
struct ComparedRun {
  std::vector<DayRecord> days;
  RunFigures figures;
  std::array<SiteAccounts, kSites.size()> sites{};
};

struct Comparison {
  // Why there is nothing to compare (no run confirmed, its prices unreadable,
  // a run that does not replay); empty when the runs below are there.
  std::string error;
  // The day after which the tutor and the best plan take over from the run:
  // the three runs have their days up to it in common.
  std::size_t from_day = 0;
  Demand demand;  // the run's after `from_day`, its first day the one after
  // Whole runs, day 0 first.
  ComparedRun run;
  ComparedRun tutor;
  // The best plan's search: kSolved, kCancelled (with the best plan found so
  // far, if any) or kCannotCompute (with the reason).
  PlanStatus status = PlanStatus::kCannotCompute;
  std::string reason;
  // The best plan (for the days after `from_day`) and its replay; none when
  // none was found.
  Plan best_plan;
  std::optional<ComparedRun> best;
  Currency bound;  // on the whole run's profit; not when cancelled before it
  bool has_bound = false;
  // (bound − best) ÷ bound, both on the profit made after `from_day` (what
  // was still possible then), the best by replay; none when the best is no
  // gain (see GapOf): the bound is then the rounding allowance at most.
  std::optional<double> gap;
  bool proven = false;
  // The run as it stood before it last went back to an earlier day (see
  // AddRunBeforeRetry); none when it never did.
  std::optional<ComparedRun> before_retry;
  // The best ordering rule without hindsight (see rule_tuning.h): tuned for
  // the run's scenario on demand paths of its own, never on the run's
  // demand, then played on the run's demand. None when it cannot be tuned,
  // for `rule_reason`.
  std::optional<ComparedRun> rule;
  std::string rule_reason;
  OrderingRule rule_levels;
  int rule_paths = 0;  // the demand paths it was tuned on
};

// What knowing the demand to come was worth on the run's demand: the best
// plan with hindsight's profit minus the rule's; none without both.
std::optional<Currency> ValueOfKnowingTheFuture(const Comparison& comparison);

// What the run left on the table against the best plan: by cost category
// over the whole chain, and by site of kSites. Only with a best plan.
MoneyLeft MoneyLeftOverall(const Comparison& comparison);
std::array<MoneyLeft, kSites.size()> MoneyLeftBySite(const Comparison& comparison);

// The work a comparison gives the search for `days` days: CBC's searches on
// short horizons, which prove most of them optimal; relax and fix up to 200
// days; beyond, the factory search with fewer plans as the days grow, and on
// more than 365 days the narrow windows, one quick bound and only the search's
// plan completed, so that every horizon up to 1000 days is answered within
// about a minute on two cores.
PlanWork ComparisonWork(std::size_t days);

// Compares the run of `history` (day 0 first) played on `cells`, whose
// scenario window holds its scenario. The best plan's search is started from
// the tutor's policy and the run itself, and is never worse than either, nor
// than the rule. `cancel` stops the rule's tuning too.
// `progress` and `cancel` are passed to the search (see SolveBestPlan). A
// history with no day has nothing to compare, for the reason `why_none`.
Comparison CompareRun(const CellStore& cells, std::span<const DayRecord> history,
                      const PlanWork& work,
                      const std::function<void(const PlanProgress&)>& progress,
                      const std::atomic<bool>& cancel,
                      NoHistory why_none = NoHistory::kNotConfirmed);

// The same from the end of the run's day `from_day` (0 to its last day but
// one; another day is an error of the comparison):
// the tutor's policy and the best plan take over from the run as it stood
// then, on the demand that followed (ContinueWithTutor, ContinueWithPlan).
// The best plan's search is started from the tutor's continuation and the
// run itself, and is never worse than either.
Comparison CompareRunFromDay(const CellStore& cells, std::span<const DayRecord> history,
                             Quantity from_day, const PlanWork& work,
                             const std::function<void(const PlanProgress&)>& progress,
                             const std::atomic<bool>& cancel);

// Sets beside the others the run left behind when the run went back to an
// earlier day, its history `days` (day 0 first) played on `cells`' scenario.
void AddRunBeforeRetry(Comparison& comparison, const CellStore& cells,
                       std::span<const DayRecord> days);

// The comparison the runner and the windows make: from the end of day
// `from_day`, with the work ComparisonWork gives the days after it;
// CompareRun from day 0, CompareRunFromDay after.
Comparison CompareRunFrom(const CellStore& cells, std::span<const DayRecord> history,
                          Quantity from_day,
                          const std::function<void(const PlanProgress&)>& progress,
                          const std::atomic<bool>& cancel, NoHistory why_none);

// The best plan as a plan of the whole run: the run's own orders up to the
// day compared from, then the best plan's.
Plan WholeBestPlan(const Comparison& comparison);

// The gap between a reference (a bound, the best plan's profit) and a
// profit, a fraction of the reference; none when the reference is no gain (0 €
// or less): a fraction of it would mean nothing, and only the difference in
// euro does.
std::optional<double> GapOf(Currency reference, Currency profit);

}  // namespace lorvane::plan

#endif  // LORVANE_ENGINE_PLAN_RUN_COMPARISON_H_
