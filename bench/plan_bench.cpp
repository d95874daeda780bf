// The best plan with hindsight on the default scenario: for each horizon and
// kind of demand, the tutor's profit, then at each work limit the bound, the
// best plan (its profit by replay), their gap, whether proven, and the time
// taken, with the time at which the search first reported a bound and the gap
// the search had reached after 1, 10 and 60 seconds.
// Usage: plan_bench [DAYS,... [DEMAND,... [NODES,... [IMPROVE_DAYS [FROM_DAY]]]]]
//   DAYS: horizons (default 30,200,365); DEMAND: fisse, variabili (both);
//   NODES: work limits in branch-and-bound nodes (default -1: the work the
//   comparison does for the horizon, ComparisonWork). With 0 the bound is the
//   linear relaxation and the plan comes from relax and fix alone; with more,
//   CBC searches that many nodes for the bound, with its cuts, and as many
//   for the plan from the best start. IMPROVE_DAYS:
//   the window of fix and optimise (default 0: none). FROM_DAY: the best
//   plan from the end of that day of the tutor's run (default 0: the whole
//   run), for the days after it; the tutor's profit too is over those days.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "best_plan.h"
#include "cell_values.h"
#include "chain_cells.h"
#include "class_demand.h"
#include "memory_cell_store.h"
#include "plan_replay.h"
#include "plan_scenario.h"
#include "run_comparison.h"

namespace lorvane::plan {
namespace {

constexpr uint32_t kSeed = 1;

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, ',');) parts.push_back(part);
  return parts;
}

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The default scenario over `days` days, its demand "fisse" (the ceiling every
// day) or "variabili" drawn from kSeed.
Demand ScenarioDemand(MemoryCellStore& cells, int days, const std::string& kind) {
  WriteQuantity(cells, kParameters.horizon, days);
  SelectItem(cells, kParameters.demand_type, kind == "fisse" ? 0 : 1);
  if (kind == "fisse") {
    const Quantity ceiling = ReadQuantity(cells, kParameters.demand_ceiling);
    return Demand(days, {ceiling, ceiling, ceiling, ceiling});
  }
  return std::get<std::vector<ShopDemands>>(DrawClassDemand(cells, kSeed));
}

void Bench(int days, const std::string& kind, const std::vector<int64_t>& node_limits,
           int improve_days, std::size_t from) {
  MemoryCellStore cells;
  const Demand whole = ScenarioDemand(cells, days, kind);
  const std::vector<DayRecord> tutor = PlayTutor(cells, whole);
  const PlanScenario scenario = *ReadPlanScenarioAfterDay(cells, tutor, from).scenario;
  const std::span<const DayRecord> start = std::span(tutor).subspan(from);
  const Demand demand = DemandOf(start);
  const auto profit_after = [&](std::span<const DayRecord> run) {
    return Euro(run.back().profit - run[from].profit);
  };
  int under_way = 0;
  for (const UnderWay& shipment : scenario.under_way) under_way += shipment.units > 0 ? 1 : 0;
  std::printf("%d days, %s, from day %zu (%d shipments under way): tutor %.2f\n", days,
              kind.c_str(), from, under_way, profit_after(tutor));
  for (int64_t nodes : node_limits) {
    PlanWork work = ComparisonWork(demand.size());
    if (nodes >= 0) {
      work.nodes = nodes;
      work.bound_search = nodes > 0;
      work.bound_nodes = nodes;
    }
    work.improve_days = improve_days;
    const auto began = std::chrono::steady_clock::now();
    double first_bound_at = -1;
    std::vector<std::pair<double, double>> gaps;  // (seconds, gap) as the search reported them
    const std::atomic<bool> cancel{false};
    const BestPlan best = SolveBestPlan(
        scenario, demand, std::span(&start, 1), work,
        [&](const PlanProgress& progress) {
          if (first_bound_at < 0) first_bound_at = Seconds(began);
          if (progress.gap) gaps.emplace_back(Seconds(began), *progress.gap);
        },
        cancel);
    const double took = Seconds(began);
    const double replayed = profit_after(ContinueWithPlan(cells, tutor, from, best.plan).days);
    const double bound = Euro(best.bound);
    std::printf(
        "  nodes %5lld: bound %.2f (first at %.2f s), best %.2f (model %.2f), gap %.3f %%, %s, "
        "%.2f s\n",
        static_cast<long long>(nodes), bound, first_bound_at, replayed, Euro(best.profit),
        100 * (bound - replayed) / bound, best.proven ? "proven" : "not proven", took);
    std::printf(
        "plan_bench days=%d from=%zu demand=%s nodes=%lld first_bound_s=%.2f bound=%.2f "
        "best=%.2f gap_pct=%.4f proven=%d seconds=%.2f\n",
        days, from, kind.c_str(), static_cast<long long>(nodes), first_bound_at, bound, replayed,
        100 * (bound - replayed) / bound, best.proven ? 1 : 0, took);
    std::printf("plan_bench days=%d from=%zu demand=%s nodes=%lld gap_pct_at:", days, from,
                kind.c_str(), static_cast<long long>(nodes));
    for (double at : {1.0, 10.0, 60.0}) {
      const auto last = std::find_if(gaps.rbegin(), gaps.rend(),
                                     [at](const auto& gap) { return gap.first <= at; });
      if (last == gaps.rend()) {
        std::printf(" %.0fs=none", at);
      } else {
        std::printf(" %.0fs=%.4f", at, 100 * last->second);
      }
    }
    std::printf("\n");
    std::fflush(stdout);
  }
}

}  // namespace
}  // namespace lorvane::plan

int main(int argc, char** argv) {
  using lorvane::plan::Split;
  const std::vector<std::string> days = Split(argc > 1 ? argv[1] : "30,200,365");
  const std::vector<std::string> kinds = Split(argc > 2 ? argv[2] : "fisse,variabili");
  std::vector<int64_t> nodes;
  for (const std::string& limit : Split(argc > 3 ? argv[3] : "-1")) {
    nodes.push_back(std::stoll(limit));
  }
  const int improve_days = argc > 4 ? std::stoi(argv[4]) : 0;
  const std::size_t from = argc > 5 ? std::stoul(argv[5]) : 0;
  for (const std::string& horizon : days) {
    for (const std::string& kind : kinds) {
      lorvane::plan::Bench(std::stoi(horizon), kind, nodes, improve_days, from);
    }
  }
  return 0;
}
