/*
 * Compares a run with the rule shop by shop and keeps the shop with the widest gap in average
 * stock.
 */
#include "rule_advice.h"

#include <cmath>
#include <span>

namespace lorvane::plan {

namespace {

ShopHabits HabitsOf(const ComparedRun& run, std::size_t shop) {
  // Skips the record of day 0; AdviceFromRule makes sure the run has one day more.
  const std::span<const DayRecord> played = std::span(run.days).subspan(1);
  return {SupplyOf(played, shop), run.figures.summary.shops[shop].average_stock};
}

double StockGap(const RuleAdvice& advice) {
  // A missing average counts as 0: 12 against none is a gap of 12.
  return std::abs(advice.run.average_stock.value_or(0) - advice.rule.average_stock.value_or(0));
}

}  // namespace

std::optional<RuleAdvice> AdviceFromRule(const Comparison& comparison) {
  if (!comparison.rule || comparison.run.days.size() < 2) return std::nullopt;
  std::optional<RuleAdvice> furthest;
  for (std::size_t k = 0; k < kShopCount; ++k) {
    const RuleAdvice advice{k, HabitsOf(comparison.run, k), HabitsOf(*comparison.rule, k)};
    if (!furthest || StockGap(advice) > StockGap(*furthest)) furthest = advice;
  }
  return furthest;
}

}  // namespace lorvane::plan
