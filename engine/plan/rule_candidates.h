// Candidate rules played through the engine on the tuning's demand paths,
// several runs at once on threads of their own. Each run is a rule on one
// path, played on a run object of its own; the scores are gathered in a fixed
// order, so that they never depend on how many threads played them.
#ifndef LORVANE_ENGINE_PLAN_RULE_CANDIDATES_H_
#define LORVANE_ENGINE_PLAN_RULE_CANDIDATES_H_

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "cell_store.h"
#include "error.h"
#include "ordering_rule.h"
#include "plan.h"

namespace lorvane::plan {

// A rule and the sum of its profits in euro over the paths it was played on.
struct ScoredRule {
  OrderingRule rule;
  double score = 0;
};

class CandidatePlayer {
 public:
  // `scenario`, `paths` and `cancel` must outlive the player; `scenario` is
  // read from several threads at once, so it must be a store that allows it
  // (an in-memory one).
  CandidatePlayer(const CellStore& scenario, const std::vector<Demand>& paths, int threads,
                  const std::atomic<bool>& cancel);

  std::size_t path_count() const { return paths_.size(); }

  // Each rule of `rules` played on the first `paths` paths, scored, in the
  // order given, without the rules whose run raised an error. Nothing once
  // the tuning is cancelled.
  std::vector<ScoredRule> ScoreAll(const std::vector<OrderingRule>& rules, std::size_t paths);

  bool cancelled() const { return cancel_.load(); }
  // Days played so far, summed over the runs.
  int64_t days_played() const { return days_played_; }
  int64_t rules_tried() const { return rules_tried_; }
  // The kind of the error of the first failed run (by rule, then path) of
  // the last batch, if one failed.
  std::optional<ErrorKind> first_error() const { return first_error_; }

 private:
  const CellStore& scenario_;
  const std::vector<Demand>& paths_;
  int threads_;
  const std::atomic<bool>& cancel_;
  int64_t days_played_ = 0;
  int64_t rules_tried_ = 0;
  std::optional<ErrorKind> first_error_;
};

}  // namespace lorvane::plan

#endif  // LORVANE_ENGINE_PLAN_RULE_CANDIDATES_H_
