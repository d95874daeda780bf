#include "run_comparison.h"

#include <algorithm>
#include <utility>

#include "error.h"
#include "messages.h"
#include "plan_replay.h"
#include "plan_scenario.h"
#include "rule_tuning.h"
#include "scenario_prices.h"

namespace lorvane::plan {

namespace {

// The longest horizon on which CBC's own searches pay off.
constexpr std::size_t kLongestSearchedHorizon = 60;
// The longest horizon on which the programs with exact losses and a longer
// bound's search prove the plan the best, and its nodes there.
constexpr std::size_t kLongestProvenHorizon = 30;
constexpr int64_t kProvingNodes = 3000;
// The longest horizon on which relax and fix pays off: beyond it, its solves
// again and again of the whole relaxation take minutes.
constexpr std::size_t kLongestFixedHorizon = 200;
// The longest horizon on which the wide windows (the tight bound), the second
// quick bound and the completion of every start pay off.
constexpr std::size_t kLongestWideHorizon = 365;
// Plans the factory search tries, times the days: 2000 plans on 200 days,
// 400 on 1000, so that the search takes about as long on any horizon.
constexpr int64_t kFactoryTriesDays = 400'000;

ComparedRun Compared(std::vector<DayRecord> days, const ScenarioPrices& prices) {
  ComparedRun run;
  run.figures = FiguresOf(days);
  run.sites = AccountsBySite(days, prices);
  run.days = std::move(days);
  return run;
}

Currency FinalProfit(std::span<const DayRecord> days) {
  return days.empty() ? Currency{} : days.back().profit;
}

// Plays a plan from the comparison's first day on: the whole run's history.
using PlanReplay = std::function<std::vector<DayRecord>(const Plan&)>;

// A plan with the whole run's history it plays.
using PlayedPlan = std::pair<Plan, std::vector<DayRecord>>;

// The best of the search's plan, replayed, and the runs it started from
// (`starts`, each with its plan from the first day compared): a search cut
// short by its work limit may end below a start.
void TakeBest(const ScenarioPrices& prices, const BestPlan& found, const PlanReplay& replay,
              std::vector<PlayedPlan> candidates, Comparison& comparison) {
  if (!found.plan.empty()) candidates.emplace_back(found.plan, replay(found.plan));
  const auto best =
      std::max_element(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
        return FinalProfit(a.second).count < FinalProfit(b.second).count;
      });
  comparison.best_plan = std::move(best->first);
  comparison.best = Compared(std::move(best->second), prices);
}

// The comparison of the plan found from the end of day `day` of the runs:
// its status, its bound, and the best plan with its gap. From day 0 the
// rule's run is a candidate too: with hindsight no plan is worse than the
// rule, and the value of knowing the future is never below 0.
void TakeFound(const ScenarioPrices& prices, const BestPlan& found, const PlanReplay& replay,
               std::size_t day, Comparison& comparison) {
  comparison.status = found.status;
  comparison.reason = found.reason;
  if (found.status == PlanStatus::kCannotCompute) return;
  // The whole run's, as every figure of the comparison: the first days are
  // the run's own.
  const Currency before = comparison.run.days[day].profit;
  comparison.has_bound = found.bounded;
  comparison.bound = found.bound + before;
  if (found.status != PlanStatus::kSolved && found.plan.empty()) return;
  const std::span<const DayRecord> tutor_after = std::span(comparison.tutor.days).subspan(day);
  const Plan played = PlanPlayed(std::span(comparison.run.days).subspan(day));
  std::vector<PlayedPlan> candidates = {{PlanPlayed(tutor_after), comparison.tutor.days},
                                        {played, replay(played)}};
  if (comparison.rule && day == 0)
    candidates.emplace_back(PlanPlayed(comparison.rule->days), comparison.rule->days);
  TakeBest(prices, found, replay, std::move(candidates), comparison);
  comparison.proven = found.proven;
  const Currency best = FinalProfit(comparison.best->days) - before;
  if (comparison.has_bound && best.count > 0) comparison.gap = GapOf(found.bound, best);
}

// The rule tuned for the scenario, then played from day 0 on the run's
// `demand`; the other columns stand whatever becomes of it.
void CompareRule(const CellStore& cells, const ScenarioPrices& prices, const Demand& demand,
                 const std::atomic<bool>& cancel, Comparison& comparison) {
  const RuleOutcome tuned = TuneRule(cells, RuleWork{}, cancel);
  if (tuned.status != RuleStatus::kTuned) {
    comparison.rule_reason = tuned.status == RuleStatus::kCancelled ? kRuleCancelled : tuned.reason;
    return;
  }
  comparison.rule_levels = tuned.rule;
  comparison.rule_paths = tuned.paths;
  try {
    comparison.rule = Compared(PlayRule(cells, demand, tuned.rule), prices);
  } catch (const Error&) {
    comparison.rule_reason = kRuleUnplayable;
  }
}

}  // namespace

std::optional<Currency> ValueOfKnowingTheFuture(const Comparison& comparison) {
  if (!comparison.best || !comparison.rule || comparison.from_day != 0) return std::nullopt;
  return FinalProfit(comparison.best->days) - FinalProfit(comparison.rule->days);
}

MoneyLeft MoneyLeftOverall(const Comparison& comparison) {
  SiteAccounts run;
  SiteAccounts best;
  for (std::size_t i = 0; i < kSites.size(); ++i) {
    run = run + comparison.run.sites[i];
    best = best + comparison.best->sites[i];
  }
  return MoneyLeftOn(run, best);
}

std::array<MoneyLeft, kSites.size()> MoneyLeftBySite(const Comparison& comparison) {
  std::array<MoneyLeft, kSites.size()> left;
  for (std::size_t i = 0; i < kSites.size(); ++i)
    left[i] = MoneyLeftOn(comparison.run.sites[i], comparison.best->sites[i]);
  return left;
}

PlanWork ComparisonWork(std::size_t days) {
  PlanWork work;
  if (days <= kLongestSearchedHorizon) {
    work.bound_search = true;
    work.exact_losses = days <= kLongestProvenHorizon;
    work.bound_nodes = work.exact_losses ? kProvingNodes : 200;
    work.nodes = 200;
    work.windows = ModelWindows{};
  }
  if (days > kLongestFixedHorizon) {
    work.fix_days = 0;
    work.factory_tries =
        std::min<int64_t>(work.factory_tries, kFactoryTriesDays / static_cast<int64_t>(days));
  }
  if (days > kLongestWideHorizon) {
    work.windows = ModelWindows{};
    work.quick_bounds.resize(1);
    work.every_start = false;
  }
  return work;
}

std::optional<double> GapOf(Currency reference, Currency profit) {
  if (reference.count <= 0) return std::nullopt;
  return (static_cast<double>(reference.count) - static_cast<double>(profit.count)) /
         static_cast<double>(reference.count);
}

Comparison CompareRun(const CellStore& cells, std::span<const DayRecord> history,
                      const PlanWork& work,
                      const std::function<void(const PlanProgress&)>& progress,
                      const std::atomic<bool>& cancel, NoHistory why_none) {
  Comparison comparison;
  if (history.empty()) {
    comparison.error =
        why_none == NoHistory::kNotConfirmed ? kCompareNoRun : NoHistoryText(why_none);
    return comparison;
  }
  const std::optional<ScenarioPrices> prices = ReadScenarioPrices(cells);
  const PlanScenarioReading scenario = ReadPlanScenario(cells);
  if (!prices || !scenario.scenario) {
    comparison.error = kCompareNoPrices;
    return comparison;
  }
  comparison.demand = DemandOf(history);
  comparison.run = Compared({history.begin(), history.end()}, *prices);
  comparison.tutor = Compared(PlayTutor(cells, comparison.demand), *prices);
  CompareRule(cells, *prices, comparison.demand, cancel, comparison);
  const std::array<std::span<const DayRecord>, 2> starts = {comparison.tutor.days, history};
  const BestPlan found =
      SolveBestPlan(*scenario.scenario, comparison.demand, starts, work, progress, cancel);
  TakeFound(
      *prices, found, [&](const Plan& plan) { return ReplayPlan(cells, comparison.demand, plan); },
      0, comparison);
  return comparison;
}

Comparison CompareRunFromDay(const CellStore& cells, std::span<const DayRecord> history,
                             Quantity from_day, const PlanWork& work,
                             const std::function<void(const PlanProgress&)>& progress,
                             const std::atomic<bool>& cancel) {
  Comparison comparison;
  if (history.empty() || from_day < 0 || static_cast<std::size_t>(from_day) >= history.size()) {
    comparison.error = history.empty() ? kCompareNoRun : kCompareNoSuchDay;
    return comparison;
  }
  const auto day = static_cast<std::size_t>(from_day);
  comparison.from_day = day;
  const PlanScenarioReading scenario = ReadPlanScenarioAfterDay(cells, history, day);
  if (!scenario.scenario) {
    comparison.error = scenario.error;
    return comparison;
  }
  const std::optional<ScenarioPrices> prices = ReadScenarioPrices(cells);
  if (!prices) {
    comparison.error = kCompareNoPrices;
    return comparison;
  }
  Continuation tutor = ContinueWithTutor(cells, history, day);
  const std::span<const DayRecord> after = history.subspan(day);
  comparison.demand = DemandOf(after);
  comparison.run = Compared({history.begin(), history.end()}, *prices);
  comparison.tutor = Compared(std::move(tutor.days), *prices);
  CompareRule(cells, *prices, DemandOf(history), cancel, comparison);
  const std::array<std::span<const DayRecord>, 2> starts = {
      std::span(comparison.tutor.days).subspan(day), after};
  const BestPlan found =
      SolveBestPlan(*scenario.scenario, comparison.demand, starts, work, progress, cancel);
  TakeFound(
      *prices, found,
      [&](const Plan& plan) { return ContinueWithPlan(cells, history, day, plan).days; }, day,
      comparison);
  return comparison;
}

Comparison CompareRunFrom(const CellStore& cells, std::span<const DayRecord> history,
                          Quantity from_day,
                          const std::function<void(const PlanProgress&)>& progress,
                          const std::atomic<bool>& cancel, NoHistory why_none) {
  const int64_t played = history.empty() ? 0 : static_cast<int64_t>(history.size()) - 1;
  const PlanWork work =
      ComparisonWork(static_cast<std::size_t>(std::max<int64_t>(played - from_day, 0)));
  return from_day == 0 ? CompareRun(cells, history, work, progress, cancel, why_none)
                       : CompareRunFromDay(cells, history, from_day, work, progress, cancel);
}

Plan WholeBestPlan(const Comparison& comparison) {
  Plan whole = PlanPlayed(comparison.run.days);
  whole.resize(comparison.from_day);
  whole.insert(whole.end(), comparison.best_plan.begin(), comparison.best_plan.end());
  return whole;
}

void AddRunBeforeRetry(Comparison& comparison, const CellStore& cells,
                       std::span<const DayRecord> days) {
  const std::optional<ScenarioPrices> prices = ReadScenarioPrices(cells);
  if (days.empty() || !prices) return;
  comparison.before_retry = Compared({days.begin(), days.end()}, *prices);
}

}  // namespace lorvane::plan
