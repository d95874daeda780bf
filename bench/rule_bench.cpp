// The ordering rule tuned without hindsight: how long the tuning takes, and
// what the rule earns on demand it never saw against the tutor's policy and
// the best plan with hindsight.
// Usage: rule_bench [PART,...]
//   time: tuning the default scenario with random demand ("variabili") for
//     1, 200, 365 and 1000 days, on 1 and on 2 threads (the same rule on
//     both), with the rule found;
//   quality: the rule tuned for 200 days, then on 20 paths of 200 days drawn
//     from seeds the tuning never uses, its profit, the tutor's and the best
//     plan's (ComparisonWork(200), its search started from the tutor's run and
//     the rule's), and the rule's share of the best plan on each path;
//   fixed: fixed demand ("fisse") on the default scenario and on variants of
//     it, the rule's profit against the tutor's.
// Default: time,fixed,quality. Each measured line starts with "rule_bench".
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "best_plan.h"
#include "cell_values.h"
#include "chain_cells.h"
#include "class_demand.h"
#include "memory_cell_store.h"
#include "ordering_rule.h"
#include "plan_replay.h"
#include "plan_scenario.h"
#include "rule_tuning.h"
#include "run_comparison.h"

namespace lorvane::plan {
namespace {

// Seeds of the held-out paths: the tuning draws from seeds of its own.
constexpr uint32_t kFirstHeldOutSeed = 1;
constexpr int kHeldOutPaths = 20;

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, ',');) parts.push_back(part);
  return parts;
}

std::string Describe(const OrderingRule& rule) {
  std::string text;
  for (std::size_t k = 0; k < kShopCount; ++k) {
    const ShopRule& shop = rule.shops[k];
    text += " N" + std::to_string(k + 1) + "(" + std::to_string(shop.levels.reorder) + "," +
            std::to_string(shop.levels.up_to) + "," + (shop.from == 1 ? "B" : "A") + ")";
  }
  for (std::size_t w = 0; w < kWarehouseCount; ++w) {
    const ReorderLevels& levels = rule.warehouses[w];
    text += std::string(" M") + (w == 0 ? "a" : "b") + "(" + std::to_string(levels.reorder) + "," +
            std::to_string(levels.up_to) + ")";
  }
  return text;
}

// The default scenario over `days` days with random demand.
MemoryCellStore RandomScenario(Quantity days) {
  MemoryCellStore cells;
  WriteQuantity(cells, kParameters.horizon, days);
  SelectItem(cells, kParameters.demand_type, 1);
  return cells;
}

RuleOutcome Tune(const CellStore& cells, int threads, double& seconds) {
  const std::atomic<bool> cancel{false};
  RuleWork work;
  work.threads = threads;
  const auto began = std::chrono::steady_clock::now();
  RuleOutcome outcome = TuneRule(cells, work, cancel);
  seconds = Seconds(began);
  return outcome;
}

void TimeTuning() {
  for (Quantity days : {1, 200, 365, 1000}) {
    const MemoryCellStore cells = RandomScenario(days);
    std::vector<OrderingRule> rules;
    for (int threads : {2, 1}) {
      double seconds = 0;
      const RuleOutcome outcome = Tune(cells, threads, seconds);
      rules.push_back(outcome.rule);
      std::printf(
          "rule_bench time days=%d threads=%d seconds=%.2f paths=%d rules_tried=%lld "
          "mean_profit=%.2f status=%d rule:%s\n",
          days, threads, seconds, outcome.paths, static_cast<long long>(outcome.rules_tried),
          Euro(outcome.mean_profit), static_cast<int>(outcome.status),
          Describe(outcome.rule).c_str());
      std::fflush(stdout);
    }
    std::printf("rule_bench time days=%d same_rule_on_1_and_2_threads=%d\n", days,
                rules[0] == rules[1] ? 1 : 0);
  }
}

Currency FinalProfit(const std::vector<DayRecord>& days) { return days.back().profit; }

// The best plan with hindsight as the comparison finds it: its search
// started from the tutor's run and the rule's, never below either.
Currency BestWithHindsight(const CellStore& cells, const Demand& demand,
                           const std::vector<DayRecord>& tutor,
                           const std::vector<DayRecord>& rule) {
  const std::atomic<bool> cancel{false};
  const std::array<std::span<const DayRecord>, 2> starts = {tutor, rule};
  const BestPlan best = SolveBestPlan(*ReadPlanScenario(cells).scenario, demand, starts,
                                      ComparisonWork(demand.size()), {}, cancel);
  Currency profit = std::max(FinalProfit(tutor), FinalProfit(rule));
  if (!best.plan.empty())
    profit = std::max(profit, FinalProfit(ReplayPlan(cells, demand, best.plan)));
  return profit;
}

void Quality() {
  const MemoryCellStore cells = RandomScenario(200);
  double seconds = 0;
  const RuleOutcome outcome = Tune(cells, 2, seconds);
  std::printf("rule_bench quality tuned seconds=%.2f paths=%d mean_profit=%.2f rule:%s\n", seconds,
              outcome.paths, Euro(outcome.mean_profit), Describe(outcome.rule).c_str());
  std::fflush(stdout);
  int beats_tutor = 0;
  double shares = 0;
  for (int i = 0; i < kHeldOutPaths; ++i) {
    const uint32_t seed = kFirstHeldOutSeed + static_cast<uint32_t>(i);
    const Demand demand = std::get<std::vector<ShopDemands>>(DrawClassDemand(cells, seed));
    const std::vector<DayRecord> rule = PlayRule(cells, demand, outcome.rule);
    const std::vector<DayRecord> tutor = PlayTutor(cells, demand);
    const auto began = std::chrono::steady_clock::now();
    const Currency best = BestWithHindsight(cells, demand, tutor, rule);
    const double share = Euro(FinalProfit(rule)) / Euro(best);
    shares += share;
    if (FinalProfit(rule) > FinalProfit(tutor)) ++beats_tutor;
    std::printf(
        "rule_bench quality seed=%u rule=%.2f tutor=%.2f best=%.2f share=%.4f beats_tutor=%d "
        "best_seconds=%.1f\n",
        seed, Euro(FinalProfit(rule)), Euro(FinalProfit(tutor)), Euro(best), share,
        FinalProfit(rule) > FinalProfit(tutor) ? 1 : 0, Seconds(began));
    std::fflush(stdout);
  }
  std::printf("rule_bench quality paths=%d mean_share=%.4f beats_tutor=%d\n", kHeldOutPaths,
              shares / kHeldOutPaths, beats_tutor);
}

// A variant of the default scenario with fixed demand: its name and what
// it types into the scenario window.
struct Variant {
  const char* name;
  std::function<void(MemoryCellStore&)> change;
};

void FixedDemand() {
  const auto set = [](const char* cell, const char* text) {
    return [=](MemoryCellStore& cells) { cells.SetText(Window::Dati, cell, text); };
  };
  const std::vector<Variant> variants = {
      {"default", [](MemoryCellStore&) {}},
      {"slow_factory(Viaggio_Ma=30,Viaggio_Mb=40)",
       [&](MemoryCellStore& cells) {
         set("Viaggio_Ma", "30")(cells);
         set("Viaggio_Mb", "40")(cells);
       }},
      {"near_b(viaggio_N*_Mb=3)",
       [](MemoryCellStore& cells) {
         for (const char* cell :
              {"viaggio_N1_Mb", "viaggio_N2_Mb", "viaggio_N3_Mb", "viaggio_N4_Mb"})
           cells.SetText(Window::Dati, cell, "3");
       }},
      {"dear_orders(C_ordine_Ma=C_ordine_Mb=600)",
       [&](MemoryCellStore& cells) {
         set("C_ordine_Ma", "600")(cells);
         set("C_ordine_Mb", "600")(cells);
       }},
      {"dear_holding(C_scorte_*=2)",
       [](MemoryCellStore& cells) {
         for (const Site& site : kSites) WriteText(cells, site.holding_rate, "2");
       }},
      {"empty_start(Pos_*=0)",
       [](MemoryCellStore& cells) {
         for (const Site& site : kSites) WriteText(cells, site.initial_stock, "0");
       }},
      {"thin_margin(R_pezzo=72)", set("R_pezzo", "72")},
      {"high_demand(venditemax=25,durata=365)",
       [&](MemoryCellStore& cells) {
         set("venditemax", "25")(cells);
         set("durata", "365")(cells);
       }},
  };
  for (const Variant& variant : variants) {
    MemoryCellStore cells;
    variant.change(cells);
    const Quantity days = ReadQuantity(cells, kParameters.horizon);
    const Quantity ceiling = ReadQuantity(cells, kParameters.demand_ceiling);
    const Demand demand(static_cast<std::size_t>(days), {ceiling, ceiling, ceiling, ceiling});
    double seconds = 0;
    const RuleOutcome outcome = Tune(cells, 2, seconds);
    const Currency rule = FinalProfit(PlayRule(cells, demand, outcome.rule));
    const Currency tutor = FinalProfit(PlayTutor(cells, demand));
    std::printf(
        "rule_bench fixed scenario=%s rule=%.2f tutor=%.2f rule_at_least_tutor=%d seconds=%.2f "
        "rule:%s\n",
        variant.name, Euro(rule), Euro(tutor), rule >= tutor ? 1 : 0, seconds,
        Describe(outcome.rule).c_str());
    std::fflush(stdout);
  }
}

}  // namespace
}  // namespace lorvane::plan

int main(int argc, char** argv) {
  for (const std::string& part : lorvane::plan::Split(argc > 1 ? argv[1] : "time,fixed,quality")) {
    if (part == "time") lorvane::plan::TimeTuning();
    if (part == "fixed") lorvane::plan::FixedDemand();
    if (part == "quality") lorvane::plan::Quality();
  }
  return 0;
}
