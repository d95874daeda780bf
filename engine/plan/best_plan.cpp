#include "best_plan.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <mutex>

#include "cbc_run.h"
#include "factory_day_search.h"
#include "lot_sizing_plan.h"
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

// The units a plan starts with: on hand, then under way, site by site.
std::vector<Quantity> StartQuantities(const PlanScenario& scenario) {
  std::vector<Quantity> units(scenario.initial_stocks.begin(), scenario.initial_stocks.end());
  for (const UnderWay& shipment : scenario.under_way) units.push_back(shipment.units);
  return units;
}

// Why no plan can be computed for the scenario and the demand, if so.
std::optional<std::string> WhyNot(const PlanScenario& scenario, const Demand& demand,
                                  const PlanWork& work) {
  if (demand.empty()) return kPlanNoDays;
  if (static_cast<int64_t>(demand.size()) > work.longest_horizon) return kPlanTooLong;
  const std::vector<Currency> amounts = AmountsOf(scenario);
  const auto negative_money = [](Currency amount) { return amount.count < 0; };
  const auto negative_units = [](Quantity units) { return units < 0; };
  const std::vector<Quantity> start = StartQuantities(scenario);
  if (std::any_of(amounts.begin(), amounts.end(), negative_money) ||
      std::any_of(scenario.holding_rates.begin(), scenario.holding_rates.end(), negative_money) ||
      std::any_of(start.begin(), start.end(), negative_units) ||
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
  for (Quantity stock : start) units += stock;
  for (const auto& day : demand) {
    for (Quantity shop : day) units += shop;
  }
  const auto highest =
      std::max_element(scenario.holding_rates.begin(), scenario.holding_rates.end());
  const Currency highest_rate = *highest;
  const double holding_euro =
      DailyHolding(scenario, static_cast<std::size_t>(highest - scenario.holding_rates.begin())) *
      units * static_cast<double>(demand.size());
  const double shipments_euro = Euro(*std::max_element(amounts.begin(), amounts.end())) *
                                static_cast<double>(kSites.size() * demand.size());
  if (std::any_of(amounts.begin(), amounts.end(),
                  [](Currency amount) { return amount.count > kLargestAmountCount; }) ||
      highest_rate.count > kLargestRate.count ||
      std::any_of(start.begin(), start.end(), too_many) ||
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

// The program with some columns fixed at the values given: what a start
// completes, or a window frees the rest of.
LinearProgram WithColumnsFixed(const LinearProgram& program, const ColumnValues& values) {
  LinearProgram held = program;
  for (auto [column, value] : values) {
    held.column_lower[column] = value;
    held.column_upper[column] = value;
  }
  return held;
}

// Improves a solution window of days after window (fix and optimise): the
// shipments of the window free, every other held as the solution has it.
void Improve(const PlanModel& model, int days, const PlanWork& work, double gap,
             CbcOutcome& incumbent, const std::function<void(double)>& improved,
             const std::atomic<bool>& cancel);

// The values of a solution's whole columns, rounded.
ColumnValues WholeColumns(const LinearProgram& program, const std::vector<double>& solution) {
  ColumnValues values;
  for (int c = 0; c < program.columns(); ++c) {
    if (program.integer[c]) values.emplace_back(c, std::round(solution[c]));
  }
  return values;
}

// A solution's whole columns rounded: the plan it stands for, with the sales
// and stocks the best the plan allows.
std::optional<std::vector<double>> PlanSolution(const PlanModel& model,
                                                const std::vector<double>& solution) {
  static const std::atomic<bool> kNever{false};
  const LinearProgram& program = model.program();
  return RunCbc(WithColumnsFixed(program, WholeColumns(program, solution)), {}, {1, 0, false}, {},
                kNever)
      .solution;
}

// Completes the binaries set with the units the program chooses for them.
CbcOutcome Complete(const LinearProgram& program, const ColumnValues& binaries,
                    const PlanWork& work, const std::atomic<bool>& cancel) {
  return RunCbc(WithColumnsFixed(program, binaries), {}, {work.start_nodes, 0, false}, {}, cancel);
}

// The binaries of each shipment day window after window.
std::vector<std::vector<int>> ByWindows(const PlanModel& model, int days, int window) {
  std::vector<std::vector<int>> windows((days + window - 1) / window);
  for (std::size_t i = 0; i < model.Binaries().size(); ++i) {
    windows[(model.BinaryDays()[i] - 1) / window].push_back(model.Binaries()[i]);
  }
  return windows;
}

// The best plan found so far, among the plans completed from chosen
// shipments; `improved` hears of each better one.
class Incumbent {
 public:
  Incumbent(const PlanModel& model, const PlanWork& work,
            const std::function<void(double)>& improved, const std::atomic<bool>& cancel)
      : model_(model), work_(work), improved_(improved), cancel_(cancel) {}

  // Completes the binaries set (in the order of the model's Binaries()).
  void Consider(const std::vector<double>& chosen) { Consider(model_.BinaryValues(chosen)); }

  void Consider(const ColumnValues& binaries) {
    CbcOutcome completed = Complete(model_.program(), binaries, work_, cancel_);
    if (completed.solution && (!best_.solution || completed.cost < best_.cost)) {
      best_ = std::move(completed);
      improved_(best_.cost);
    }
  }

  CbcOutcome& best() { return best_; }

 private:
  const PlanModel& model_;
  const PlanWork& work_;
  const std::function<void(double)>& improved_;
  const std::atomic<bool>& cancel_;
  CbcOutcome best_;
};

void Improve(const PlanModel& model, int days, const PlanWork& work, double gap,
             CbcOutcome& incumbent, const std::function<void(double)>& improved,
             const std::atomic<bool>& cancel) {
  const LinearProgram& program = model.program();
  const int step = std::max(work.improve_days / 2, 1);
  for (int first = 1; first <= days && !cancel && incumbent.solution; first += step) {
    const int last = first + work.improve_days - 1;
    ColumnValues held;
    for (std::size_t i = 0; i < model.Binaries().size(); ++i) {
      const int column = model.Binaries()[i];
      const int day = model.BinaryDays()[i];
      if (day < first || day > last)
        held.emplace_back(column, std::round((*incumbent.solution)[column]));
    }
    CbcOutcome better =
        RunCbc(WithColumnsFixed(program, held), WholeColumns(program, *incumbent.solution),
               {work.improve_nodes, gap, true}, {}, cancel);
    if (better.solution && better.cost < incumbent.cost - gap) {
      incumbent = std::move(better);
      improved(incumbent.cost);
    }
  }
}

Losses LossesFor(const PlanWork& work) {
  return work.exact_losses ? Losses::kExact : Losses::kSimple;
}

// The least cost of the bound's program: CBC's search when the work asks
// for it (cuts tighten the bound, and it finds solutions), else its
// relaxation alone.
CbcOutcome LowestCost(const LinearProgram& program, const PlanWork& work, double tolerance_euro,
                      const CbcProgress& progress, const std::atomic<bool>& cancel) {
  if (!work.bound_search) {
    if (const std::optional<double> lowest = RelaxationBound(program, std::nullopt)) {
      CbcOutcome relaxed;
      relaxed.bound = *lowest;
      return relaxed;
    }
  }
  return RunCbc(program, {}, {work.bound_nodes, tolerance_euro, work.bound_search}, progress,
                cancel);
}

Currency CountsAbove(double euro) {
  return Currency{static_cast<int64_t>(std::ceil(euro * kCurrencyScale - 1e-6))};
}

// How the search goes, told to `progress` once a bound is known. The bound
// and the plans are found on two threads: each tells what it found here.
class Report {
 public:
  explicit Report(const std::function<void(const PlanProgress&)>& progress) : progress_(progress) {}

  void Bound(double bound) {
    const std::lock_guard lock(mutex_);
    bound_ = bound;
    Tell();
  }

  // The cost of a plan found, if any: the least so far is told.
  void Best(std::optional<double> cost) {
    const std::lock_guard lock(mutex_);
    if (cost && (!best_ || -*cost > *best_)) best_ = -*cost;
    Tell();
  }

 private:
  void Tell() const {
    if (!progress_ || !bound_) return;
    PlanProgress now{*bound_, best_, std::nullopt};
    if (best_ && *best_ > 0) now.gap = (*bound_ - *best_) / *bound_;
    progress_(now);
  }

  const std::function<void(const PlanProgress&)>& progress_;
  std::mutex mutex_;
  std::optional<double> bound_;  // none until the first is known
  std::optional<double> best_;
};

// Without CBC's search for the bound, first ones from the work's quick
// bounds, each told as it comes: the least of them, if any.
std::optional<Currency> QuickBounds(const PlanScenario& scenario, const Demand& demand,
                                    const PlanWork& work, Currency tolerance, Report& report,
                                    const std::atomic<bool>& cancel) {
  std::optional<Currency> least;
  if (work.bound_search) return least;
  for (const QuickBound& quick : work.quick_bounds) {
    if (cancel) break;
    const PlanModel model(scenario, demand, Program::kBound, quick.windows, Losses::kSimple);
    const std::optional<double> lowest = RelaxationBound(model.program(), quick.iterations);
    if (!lowest) continue;
    const Currency bound = CountsAbove(-*lowest) + tolerance;
    least = least ? std::min(*least, bound) : bound;
    report.Bound(Euro(*least));
  }
  return least;
}

// The bound, none when cancelled, and the plan of the best solution its
// search found that the plan's program has, if any.
struct Bounding {
  std::optional<Currency> bound;
  std::optional<std::vector<double>> found;  // binaries of the plan's program
};

// The bound, quick ones told first when the work has them.
Bounding FindBound(const PlanScenario& scenario, const Demand& demand, const PlanModel& model,
                   const PlanWork& work, Currency tolerance, Report& report,
                   const std::atomic<bool>& cancel) {
  const std::optional<Currency> quick =
      QuickBounds(scenario, demand, work, tolerance, report, cancel);
  const PlanModel bounded(scenario, demand, Program::kBound, work.windows, LossesFor(work));
  const double tolerance_euro = Euro(tolerance);
  const CbcOutcome lowest = LowestCost(
      bounded.program(), work, tolerance_euro,
      [&](double lowest_so_far, std::optional<double>) {
        report.Bound(-lowest_so_far + tolerance_euro);
      },
      cancel);
  Bounding bounding;
  if (cancel) return bounding;  // perhaps before the relaxation was solved
  Currency bound = CountsAbove(-lowest.bound) + tolerance;
  if (quick) bound = std::min(bound, *quick);
  report.Bound(Euro(bound));
  bounding.bound = bound;
  if (lowest.solution) bounding.found = model.BinariesFrom(bounded, *lowest.solution);
  return bounding;
}

// The best plan found from the bound's search (`found`), the lot-sizing
// plans (the coordinated one also with its factory orders moved), the runs
// `starts`, relax and fix, and then, as the work asks, fix and optimise and
// CBC's search.
CbcOutcome FindPlan(const PlanScenario& scenario, const Demand& demand,
                    const std::optional<std::vector<double>>& found,
                    std::span<const std::span<const DayRecord>> starts, const PlanModel& model,
                    const PlanWork& work, double tolerance_euro, Report& report,
                    const std::atomic<bool>& cancel) {
  const std::function<void(double)> improved = [&](double cost) { report.Best(cost); };
  Incumbent incumbent(model, work, improved, cancel);
  if (found) incumbent.Consider(*found);
  const Plan sized = LotSizingPlan(scenario, demand);
  const Plan coordinated = CoordinatedPlan(scenario, demand, sized);
  const std::optional<Plan> moved = SearchFactoryDays(
      scenario, demand, LossesFor(work), coordinated, work.factory_tries, improved, cancel);
  if (moved) incumbent.Consider(model.BinariesOf(*moved));
  if (work.every_start) {
    incumbent.Consider(model.BinariesOf(sized));
    incumbent.Consider(model.BinariesOf(coordinated));
    for (std::span<const DayRecord> start : starts) incumbent.Consider(model.BinariesOf(start));
  } else if (!moved) {
    incumbent.Consider(model.BinariesOf(coordinated));
  }
  const int days = static_cast<int>(demand.size());
  if (work.fix_days > 0) {
    if (std::optional<ColumnValues> fixed =
            RelaxAndFix(model.program(), ByWindows(model, days, work.fix_days), cancel)) {
      incumbent.Consider(*fixed);
    }
  }
  CbcOutcome& outcome = incumbent.best();
  if (work.improve_days > 0) {
    Improve(model, days, work, tolerance_euro, outcome, improved, cancel);
  }
  if (work.nodes > 0 && !cancel) {
    const ColumnValues start =
        outcome.solution ? WholeColumns(model.program(), *outcome.solution) : ColumnValues{};
    CbcOutcome searched = RunCbc(
        model.program(), start, {work.nodes, tolerance_euro, true},
        [&](double, std::optional<double> cost) { report.Best(cost); }, cancel);
    if (searched.solution && (!outcome.solution || searched.cost < outcome.cost)) {
      outcome = std::move(searched);
    }
  }
  return std::move(outcome);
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
  const PlanModel model(scenario, demand, Program::kPlan, work.windows, LossesFor(work));
  best.tolerance = model.RoundingTolerance();
  Report report(progress);
  const auto find_bound = [&] {
    return FindBound(scenario, demand, model, work, best.tolerance, report, cancel);
  };
  // The relaxation's bound on a thread of its own, while the plans are
  // searched on this one; CBC's searches, which share CBC's command state,
  // one after the other, the plan the bound's search found a start of the
  // plan's.
  std::future<Bounding> finding;
  Bounding bounding;
  if (work.bound_search) {
    bounding = find_bound();
  } else {
    finding = std::async(std::launch::async, find_bound);
  }
  CbcOutcome outcome;
  if (!cancel) {
    outcome = FindPlan(scenario, demand, bounding.found, starts, model, work, Euro(best.tolerance),
                       report, cancel);
  }
  if (finding.valid()) bounding = finding.get();
  best.status = cancel ? PlanStatus::kCancelled : PlanStatus::kSolved;
  if (!bounding.bound) return best;
  best.bound = *bounding.bound;
  best.bounded = true;
  if (!outcome.solution) return best;
  const std::optional<std::vector<double>> solution = PlanSolution(model, *outcome.solution);
  if (!solution) return best;
  best.plan = model.PlanOfSolution(*solution);
  best.profit = model.ProfitOf(*solution);
  best.proven = best.profit.count + 2 * best.tolerance.count + 1 >= best.bound.count;
  return best;
}

}  // namespace lorvane::plan
