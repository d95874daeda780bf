// The tuning's local search: from a start, a rule's reorder points and levels
// moved a step at a time (all shops at once, each set of shops that order
// alike, each warehouse) and each shop's warehouse changed, as long as a
// change earns more on the paths; then the steps halved. Sites that never
// order in the start are left alone: whether a warehouse reorders at all is
// the start's choice.
#ifndef LORVANE_ENGINE_PLAN_RULE_SEARCH_H_
#define LORVANE_ENGINE_PLAN_RULE_SEARCH_H_

#include <cstddef>
#include <cstdint>

#include "plan_scenario.h"
#include "rule_candidates.h"

namespace lorvane::plan {

// The steps: from a quarter of each site's level, halved down to a
// sixty-fourth, to cross the ground between a start and its best rule; or
// from there down to a thousandth, to settle a rule found.
enum class SearchSteps { kCoarse, kFine };

// One search: the paths its rules are scored on (the first ones), its steps,
// and the days the player may have played, in all, when it stops.
struct SearchPass {
  std::size_t paths = 0;
  SearchSteps steps = SearchSteps::kCoarse;
  int64_t day_limit = 0;
};

// The best rule found from `start`, whose score is over the pass's paths, in
// `scenario`. Returns the best so far once the day limit is reached or the
// tuning cancelled.
ScoredRule ImproveRule(CandidatePlayer& player, const PlanScenario& scenario,
                       const ScoredRule& start, const SearchPass& pass);

}  // namespace lorvane::plan

#endif  // LORVANE_ENGINE_PLAN_RULE_SEARCH_H_
