// The best ordering rule a student could have followed, found without
// hindsight: candidate rules (see ordering_rule.h) are played through the
// engine on demand paths drawn from the scenario's own distribution, with
// seeds of the tuner's own, every candidate on the same paths, and never on
// a student's demand. The work is limited by the days played, never by time,
// so the same scenario always gives the same rule, however many threads play
// the candidates.
#ifndef LORVANE_ENGINE_PLAN_RULE_TUNING_H_
#define LORVANE_ENGINE_PLAN_RULE_TUNING_H_

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "cell_store.h"
#include "currency.h"
#include "numbers.h"
#include "ordering_rule.h"
#include "plan.h"

namespace lorvane::plan {

// The longest horizon a rule is tuned for.
inline constexpr Quantity kLongestRuleHorizon = 10'000;

// How much work the tuning may do; the same work gives the same rule.
struct RuleWork {
  // Demand paths for a demand that is drawn ("variabili", or "casuali",
  // drawn the same way), from seeds of the tuner's own; 0: as many as
  // RulePathCount gives for the horizon. A demand that is not drawn has one
  // path whatever this says: the ceiling every day for "fisse", else none.
  int paths = 0;
  // Runs played at once; the result never depends on it.
  int threads = 2;
  // Days the candidates may play in all, summed over their runs: once they
  // have played as many, the search stops with the best rule found (the
  // last batch, the first screening of the starts and the choice among the
  // searches' rules always play whole, which may go a little beyond).
  int64_t days = 3'000'000;
};

// The paths a drawn demand is tuned on by default for `horizon` days: about
// 2400 days in all, from 1 to 16 paths.
int RulePathCount(Quantity horizon);

enum class RuleStatus { kTuned, kCancelled, kCannotCompute };

struct RuleOutcome {
  RuleStatus status = RuleStatus::kCannotCompute;
  std::string reason;  // why not, when it cannot be computed
  // The best rule found (so far, when cancelled); when no unit can be sold
  // at a gain (a sale price not above the unit cost, or no demand), the rule
  // that never orders.
  OrderingRule rule;
  int paths = 0;            // the demand paths it was tuned on
  Currency mean_profit;     // its mean profit over them
  int64_t rules_tried = 0;  // candidate rules played, each on its paths
};

// Tunes the rule for the scenario that `scenario`'s scenario window holds,
// which is read on the calling thread only; setting `cancel` from another
// thread makes the tuning return soon after, with the best rule so far. A
// scenario with no day, negative figures, no days in a year, a horizon beyond
// kLongestRuleHorizon, figures whose runs could overflow, cells that do not
// parse or runs that stop with an error (a scenario the engine cannot
// confirm) gets no rule and the reason why.
RuleOutcome TuneRule(const CellStore& scenario, const RuleWork& work,
                     const std::atomic<bool>& cancel);

}  // namespace lorvane::plan

#endif  // LORVANE_ENGINE_PLAN_RULE_TUNING_H_
