// What a student can take from the rule: the shop where their habits stood
// furthest from the rule's, with how each supplied it and the stock each kept
// there.
#ifndef LORVANE_ENGINE_PLAN_RULE_ADVICE_H_
#define LORVANE_ENGINE_PLAN_RULE_ADVICE_H_

#include <cstddef>
#include <optional>

#include "feedback.h"
#include "run_comparison.h"

namespace lorvane::plan {

// How a shop was run over the days played.
struct ShopHabits {
  SupplyFigures supply;
  std::optional<double> average_stock;
};

struct RuleAdvice {
  std::size_t shop = 0;  // of kShops
  ShopHabits run;
  ShopHabits rule;
};

// The shop whose average stock in the run stood furthest from the rule's
// (shop 1 first among equals); none without the rule or a day played.
std::optional<RuleAdvice> AdviceFromRule(const Comparison& comparison);

}  // namespace lorvane::plan

#endif  // LORVANE_ENGINE_PLAN_RULE_ADVICE_H_
