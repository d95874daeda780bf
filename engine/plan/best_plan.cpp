#include "best_plan.h"

#include <algorithm>
#include <cmath>

#include "cbc_run.h"
#include "messages.h"

namespace lorvane::plan {

namespace {

// Money, stocks and demand beyond which the solver's doubles could no longer
// keep every count of the profit exact.
constexpr double kLargestProfitEuro = 1e9;
constexpr int64_t kLargestAmountCount = int64_t{1'000'000} * kCurrencyScale;  // one million euro
constexpr Currency kLargestRate{1000 * kCurrencyScale};
constexpr Quantity kLargestUnits = 1'000'000;
constexpr Quantity kLongestTravel = 1'000'000;

double Euro(Currency amount) { return static_cast<double>(amount.count) / kCurrencyScale; }

std::vector<Currency> AmountsOf(const PlanScenario& scenario) {
  std::vector<Currency> amounts = {scenario.sale_price, scenario.unit_cost};
  for (const PlanLink& link : scenario.factory_links) amounts.push_back(link.shipment_cost);
  for (const auto& links : scenario.shop_links) {
    for (const PlanLink& link : links) amounts.push_back(link.shipment_cost);
  }
  return amounts;
}

std::vector<Quantity> TravelsOf(const PlanScenario& scenario) {
  std::vector<Quantity> travels;
  for (const PlanLink& link : scenario.factory_links) travels.push_back(link.travel_days);
  for (const auto& links : scenario.shop_links) {
    for (const PlanLink& link : links) travels.push_back(link.travel_days);
  }
  return travels;
}

// Why no plan can be computed for the scenario and the demand, if so.
std::optional<std::string> WhyNot(const PlanScenario& scenario, const Demand& demand,
                                  const PlanWork& work) {
  if (demand.empty()) return kPlanNoDays;
  if (static_cast<int64_t>(demand.size()) > work.longest_horizon) return kPlanTooLong;
  const std::vector<Currency> amounts = AmountsOf(scenario);
  const auto negative_money = [](Currency amount) { return amount.count < 0; };
  const auto negative_units = [](Quantity units) { return units < 0; };
  if (std::any_of(amounts.begin(), amounts.end(), negative_money) ||
      std::any_of(scenario.holding_rates.begin(), scenario.holding_rates.end(), negative_money) ||
      std::any_of(scenario.initial_stocks.begin(), scenario.initial_stocks.end(), negative_units) ||
      std::any_of(demand.begin(), demand.end(), [&](const auto& day) {
        return std::any_of(day.begin(), day.end(), negative_units);
      })) {
    return kPlanNegative;
  }
  if (scenario.days_per_year <= 0) return kPlanNoYear;
  if (scenario.sale_price.count < scenario.unit_cost.count) return kPlanPriceBelowCost;
  const auto too_many = [](Quantity units) { return units > kLargestUnits; };
  const std::vector<Quantity> travels = TravelsOf(scenario);
  double units = 0;
  for (Quantity stock : scenario.initial_stocks) units += stock;
  for (const auto& day : demand) {
    for (Quantity shop : day) units += shop;
  }
  const Currency highest_rate =
      *std::max_element(scenario.holding_rates.begin(), scenario.holding_rates.end());
  const double holding_euro = Euro(highest_rate) * Euro(scenario.unit_cost) /
                              scenario.days_per_year * units * static_cast<double>(demand.size());
  const double shipments_euro = Euro(*std::max_element(amounts.begin(), amounts.end())) *
                                static_cast<double>(kSites.size() * demand.size());
  if (std::any_of(amounts.begin(), amounts.end(),
                  [](Currency amount) { return amount.count > kLargestAmountCount; }) ||
      highest_rate.count > kLargestRate.count ||
      std::any_of(scenario.initial_stocks.begin(), scenario.initial_stocks.end(), too_many) ||
      std::any_of(demand.begin(), demand.end(),
                  [&](const auto& day) { return std::any_of(day.begin(), day.end(), too_many); }) ||
      std::any_of(travels.begin(), travels.end(),
                  [](Quantity days) { return days > kLongestTravel; }) ||
      Euro(scenario.sale_price) * units > kLargestProfitEuro || holding_euro > kLargestProfitEuro ||
      shipments_euro > kLargestProfitEuro) {
    return kPlanTooLarge;
  }
  return std::nullopt;
}

// The program with some columns held at the values given.
LinearProgram Holding(const LinearProgram& program, const ColumnValues& values) {
  LinearProgram held = program;
  for (auto [column, value] : values) {
    held.column_lower[column] = value;
    held.column_upper[column] = value;
  }
  return held;
}

// A solution's whole columns rounded: the plan it stands for, with the sales
// and stocks the best the plan allows.
std::optional<std::vector<double>> PlanSolution(const PlanModel& model,
                                                const std::vector<double>& solution) {
  const LinearProgram& program = model.program();
  ColumnValues held;
  for (int c = 0; c < program.columns(); ++c) {
    if (program.integer[c]) held.emplace_back(c, std::round(solution[c]));
  }
  static const std::atomic<bool> kNever{false};
  return RunCbc(Holding(program, held), {}, {}, {}, kNever).solution;
}

// The best of the starts, each completed with the units the program chooses
// for its shipments, as values of every whole column.
ColumnValues BestStart(const PlanModel& model, std::span<const std::span<const DayRecord>> starts,
                       const PlanWork& work, const std::atomic<bool>& cancel) {
  const LinearProgram& program = model.program();
  std::optional<CbcOutcome> best;
  for (std::span<const DayRecord> start : starts) {
    const std::vector<double> chosen = model.BinariesOf(start);
    ColumnValues held;
    for (std::size_t i = 0; i < chosen.size(); ++i)
      held.emplace_back(model.Binaries()[i], chosen[i]);
    CbcOutcome completed = RunCbc(Holding(program, held), {}, {work.start_nodes, 0}, {}, cancel);
    if (completed.solution && (!best || completed.cost < best->cost)) best = std::move(completed);
  }
  ColumnValues values;
  if (!best) return values;
  for (int c = 0; c < program.columns(); ++c) {
    if (program.integer[c]) values.emplace_back(c, std::round((*best->solution)[c]));
  }
  return values;
}

Currency CountsAbove(double euro) {
  return Currency{static_cast<int64_t>(std::ceil(euro * kCurrencyScale - 1e-6))};
}

}  // namespace

BestPlan SolveBestPlan(const PlanScenario& scenario, const Demand& demand,
                       std::span<const std::span<const DayRecord>> starts, const PlanWork& work,
                       const std::function<void(const PlanProgress&)>& progress,
                       const std::atomic<bool>& cancel) {
  BestPlan best;
  if (const std::optional<std::string> reason = WhyNot(scenario, demand, work)) {
    best.reason = *reason;
    return best;
  }
  const PlanModel bounded(scenario, demand, Program::kBound, work.windows);
  const PlanModel model(scenario, demand, Program::kPlan, work.windows);
  best.tolerance = model.RoundingTolerance();
  const double tolerance_euro = Euro(best.tolerance);
  double bound = 0;
  const auto tell = [&](std::optional<double> cost) {
    if (!progress) return;
    PlanProgress now{bound, std::nullopt, 1};
    if (cost) {
      now.best = -*cost;
      now.gap = (bound - *now.best) / std::max(std::abs(bound), 1.0);
    }
    progress(now);
  };
  const CbcOutcome relaxed = RunCbc(
      bounded.program(), {}, {work.bound_nodes, tolerance_euro},
      [&](double lowest, std::optional<double>) {
        bound = -lowest + tolerance_euro;
        tell(std::nullopt);
      },
      cancel);
  best.bound = CountsAbove(-relaxed.bound) + best.tolerance;
  bound = Euro(best.bound);
  tell(std::nullopt);
  const CbcOutcome outcome = RunCbc(
      model.program(), BestStart(model, starts, work, cancel), {work.nodes, tolerance_euro},
      [&](double, std::optional<double> cost) { tell(cost); }, cancel);
  best.status = cancel ? PlanStatus::kCancelled : PlanStatus::kSolved;
  if (!outcome.solution) return best;
  const std::optional<std::vector<double>> solution = PlanSolution(model, *outcome.solution);
  if (!solution) return best;
  best.plan = model.PlanOf(*solution);
  best.profit = model.ProfitOf(*solution);
  best.proven = best.profit.count + 2 * best.tolerance.count + 1 >= best.bound.count;
  return best;
}

}  // namespace lorvane::plan
