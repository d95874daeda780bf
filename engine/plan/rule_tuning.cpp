#include "rule_tuning.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <variant>

#include "cell_values.h"
#include "chain_cells.h"
#include "class_demand.h"
#include "error.h"
#include "memory_cell_store.h"
#include "messages.h"
#include "plan_scenario.h"
#include "rule_candidates.h"
#include "rule_search.h"
#include "rule_starts.h"

namespace lorvane::plan {

namespace {

// The tuner's own seeds: the paths of a scenario are always the same.
constexpr uint32_t kFirstSeed = 0x4c6f7276;
constexpr int64_t kPathDays = 2400;
constexpr int kMostPaths = 16;

// Beyond these, the engine's counters of units or its money could overflow
// in a run of the rule.
constexpr double kLargestUnits = 1e9;
constexpr double kLargestEuro = 1e13;

// The paths the first screening of the starts and the searches from the
// best of them play: enough to tell one shape of rule from another.
constexpr std::size_t kScreeningPaths = 4;
// The starts searched, the best of the screening first.
constexpr std::size_t kSearchedStarts = 2;
// Tenths of the work's days the coarse searches may play.
constexpr int64_t kCoarseTenths = 6;

// A scenario as the tuning reads it, checked.
struct TuningScenario {
  PlanScenario figures;
  Quantity horizon = 0;
  Quantity ceiling = 0;
  StartDemand demand = StartDemand::kNone;
};

StartDemand DemandKindOf(const CellStore& scenario) {
  if (DrawsDemand(scenario)) return StartDemand::kDrawn;
  if (ReadText(scenario, kParameters.demand_type) == "fisse") return StartDemand::kFixed;
  return StartDemand::kNone;
}

bool AnyNegative(const TuningScenario& read) {
  const PlanScenario& f = read.figures;
  std::vector<int64_t> values = {f.sale_price.count, f.unit_cost.count, read.ceiling};
  for (const Currency rate : f.holding_rates) values.push_back(rate.count);
  for (const Quantity stock : f.initial_stocks) values.push_back(stock);
  for (const PlanLink& link : f.factory_links) values.push_back(link.shipment_cost.count);
  for (const auto& links : f.shop_links) {
    for (const PlanLink& link : links) values.push_back(link.shipment_cost.count);
  }
  return std::any_of(values.begin(), values.end(), [](int64_t value) { return value < 0; });
}

// Whether the units a run could count, or the money it could book, come
// near the ends of the engine's ranges.
bool TooLarge(const TuningScenario& read) {
  const PlanScenario& f = read.figures;
  double units = static_cast<double>(kShopCount) * read.ceiling * read.horizon;
  for (const Quantity stock : f.initial_stocks) units += stock;
  double shipment = 0;
  for (const PlanLink& link : f.factory_links)
    shipment = std::max(shipment, Euro(link.shipment_cost));
  for (const auto& links : f.shop_links) {
    for (const PlanLink& link : links) shipment = std::max(shipment, Euro(link.shipment_cost));
  }
  double holding = 0;
  for (std::size_t i = 0; i < kSites.size(); ++i) holding = std::max(holding, DailyHolding(f, i));
  const double price = std::max(Euro(f.sale_price), Euro(f.unit_cost));
  return units > kLargestUnits || units * price > kLargestEuro ||
         units * holding * read.horizon > kLargestEuro ||
         shipment * static_cast<double>(kSites.size()) * read.horizon > kLargestEuro;
}

std::variant<TuningScenario, std::string> ReadTuningScenario(const CellStore& scenario) {
  TuningScenario read;
  try {
    read.horizon = ReadQuantity(scenario, kParameters.horizon);
    if (read.horizon < 1) return std::string(kPlanNoDays);
    if (read.horizon > kLongestRuleHorizon) return std::string(kRuleTooLong);
    read.demand = DemandKindOf(scenario);
    if (read.demand != StartDemand::kNone) {
      read.ceiling = ReadQuantity(scenario, kParameters.demand_ceiling);
    }
  } catch (const Error&) {
    return std::string(kRuleUnreadable);
  }
  PlanScenarioReading figures = ReadPlanScenario(scenario);
  if (!figures.scenario) return std::string(kRuleUnreadable);
  read.figures = *figures.scenario;
  if (AnyNegative(read)) return std::string(kPlanNegative);
  if (read.figures.days_per_year <= 0) return std::string(kPlanNoYear);
  if (TooLarge(read)) return std::string(kRuleTooLarge);
  return read;
}

// Whether a unit can be sold at a gain at all.
bool OrderingCanPay(const TuningScenario& read) {
  return read.figures.sale_price > read.figures.unit_cost && read.demand != StartDemand::kNone &&
         read.ceiling > 0;
}

// The paths the candidates play: for a drawn demand, `count` paths drawn as
// "variabili" draws them ("casuali" reseeds from the clock every day, which a
// tuning that must always give the same rule cannot, and draws the same way)
// from seeds of the tuner's own; for "fisse", the ceiling every day; for any
// other type, no demand.
std::vector<Demand> DemandPaths(const CellStore& scenario, const TuningScenario& read, int count) {
  if (read.demand != StartDemand::kDrawn) {
    const Quantity units = read.demand == StartDemand::kFixed ? read.ceiling : 0;
    return {Demand(static_cast<std::size_t>(read.horizon), {units, units, units, units})};
  }
  MemoryCellStore drawn = MemoryCellStore::TextsOf(scenario);
  SelectItem(drawn, kParameters.demand_type, 1);
  std::vector<Demand> paths;
  for (int i = 0; i < count; ++i) {
    // The horizon and the ceiling were read: the draw cannot fail.
    paths.push_back(std::get<std::vector<ShopDemands>>(
        DrawClassDemand(drawn, kFirstSeed + static_cast<uint32_t>(i))));
  }
  return paths;
}

RuleOutcome Failed(std::string reason) {
  RuleOutcome outcome;
  outcome.reason = std::move(reason);
  return outcome;
}

// Searches from the starts that screen best on the first paths, then
// settles the best of those searches on every path. The coarse searches may
// play a share of the work's days, the settling search the rest; the
// screening and the choice among the coarse searches' rules are always
// played, so that a rule scored on every path always comes out.
std::optional<ScoredRule> Search(CandidatePlayer& player, const PlanScenario& scenario,
                                 const std::vector<OrderingRule>& starts, int64_t days) {
  const std::size_t few = std::min(kScreeningPaths, player.path_count());
  std::vector<ScoredRule> screened = player.ScoreAll(starts, few);
  std::stable_sort(screened.begin(), screened.end(),
                   [](const ScoredRule& a, const ScoredRule& b) { return a.score > b.score; });
  screened.resize(std::min(screened.size(), kSearchedStarts));
  const SearchPass coarse{few, SearchSteps::kCoarse, days / 10 * kCoarseTenths};
  std::vector<OrderingRule> found;
  for (const ScoredRule& start : screened) {
    found.push_back(ImproveRule(player, scenario, start, coarse).rule);
  }
  const std::vector<ScoredRule> settled = player.ScoreAll(found, player.path_count());
  if (settled.empty()) return std::nullopt;
  const auto best =
      std::max_element(settled.begin(), settled.end(),
                       [](const ScoredRule& a, const ScoredRule& b) { return a.score < b.score; });
  const SearchPass fine{player.path_count(), SearchSteps::kFine, days};
  return ImproveRule(player, scenario, *best, fine);
}

}  // namespace

int RulePathCount(Quantity horizon) {
  const int64_t days = std::max<int64_t>(horizon, 1);
  return static_cast<int>(std::clamp<int64_t>((kPathDays + days - 1) / days, 1, kMostPaths));
}

RuleOutcome TuneRule(const CellStore& scenario, const RuleWork& work,
                     const std::atomic<bool>& cancel) {
  const auto reading = ReadTuningScenario(scenario);
  if (const auto* reason = std::get_if<std::string>(&reading)) return Failed(*reason);
  const TuningScenario& read = std::get<TuningScenario>(reading);
  const int count = read.demand == StartDemand::kDrawn
                        ? (work.paths > 0 ? work.paths : RulePathCount(read.horizon))
                        : 1;
  // Read here, on the calling thread: the players share this copy.
  const MemoryCellStore cells = MemoryCellStore::TextsOf(scenario);
  const std::vector<Demand> paths = DemandPaths(cells, read, count);
  CandidatePlayer player(cells, paths, work.threads, cancel);

  const OrderingRule never;
  std::vector<ScoredRule> baseline = player.ScoreAll({never}, player.path_count());
  if (baseline.empty()) {
    if (player.cancelled()) {
      RuleOutcome outcome = Failed({});
      outcome.status = RuleStatus::kCancelled;
      return outcome;
    }
    return Failed(player.first_error() == ErrorKind::kOverflow ? kRuleTooLarge : kRuleUnplayable);
  }
  ScoredRule best = baseline.front();
  if (OrderingCanPay(read)) {
    const StartFigures figures{read.figures, read.horizon, read.ceiling, read.demand};
    if (const std::optional<ScoredRule> found =
            Search(player, read.figures, StartingRules(figures), work.days)) {
      if (found->score > best.score) best = *found;
    }
  }
  RuleOutcome outcome;
  outcome.status = player.cancelled() ? RuleStatus::kCancelled : RuleStatus::kTuned;
  outcome.rule = best.rule;
  outcome.paths = static_cast<int>(player.path_count());
  outcome.mean_profit = MoneyFromReal(best.score / static_cast<double>(player.path_count()));
  outcome.rules_tried = player.rules_tried();
  return outcome;
}

}  // namespace lorvane::plan
