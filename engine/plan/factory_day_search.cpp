#include "factory_day_search.h"

#include <vector>

#include "cbc_run.h"
#include "lot_sizing_plan.h"

namespace lorvane::plan {

namespace {

// How far a factory order moves at most, in days.
constexpr int kLongestShift = 8;
// Less than a cent: what a better plan must earn more at least.
constexpr double kBetterEuro = 0.005;
// The plans tried need no tight relaxation: every shipment is set.
constexpr ModelWindows kSmallWindows{1, 1};

bool HasOrder(const Plan& plan, int day, std::size_t site) {
  return day >= 0 && day < static_cast<int>(plan.size()) && plan[day].orders[site] > 0;
}

// The plans with the factory order of `site` on `day` moved: nearest shifts
// first, then dropped, then one more halfway to the next order.
std::vector<Plan> Moves(const Plan& plan, int day, std::size_t site) {
  const int days = static_cast<int>(plan.size());
  std::vector<Plan> moves;
  for (int shift = 1; shift <= kLongestShift; ++shift) {
    for (int to : {day - shift, day + shift}) {
      if (to < 0 || to >= days || HasOrder(plan, to, site)) continue;
      Plan& moved = moves.emplace_back(plan);
      moved[to].orders[site] = plan[day].orders[site];
      moved[day].orders[site] = 0;
    }
  }
  moves.emplace_back(plan)[day].orders[site] = 0;
  int next = day + 1;
  while (next < days && !HasOrder(plan, next, site)) ++next;
  if (const int halfway = (day + next) / 2; halfway > day) {
    moves.emplace_back(plan)[halfway].orders[site] = 1;  // the program sizes it
  }
  return moves;
}

}  // namespace

std::optional<Plan> SearchFactoryDays(const PlanScenario& scenario, const Demand& demand,
                                      Losses losses, const Plan& start, int64_t most_tries,
                                      const std::function<void(double)>& improved,
                                      const std::atomic<bool>& cancel) {
  if (most_tries < 1) return std::nullopt;
  const PlanModel model(scenario, demand, Program::kPlan, kSmallWindows, losses);
  WarmRelaxation relaxation(model.program());
  int64_t tries = 0;
  const auto cost_of = [&](const Plan& factory) {
    ++tries;
    return relaxation.WholeCostHolding(
        model.BinaryValues(model.BinariesOf(ShopsSizedFor(scenario, demand, factory))));
  };
  Plan factory = start;
  std::optional<double> best = cost_of(factory);
  if (!best) return std::nullopt;
  // Each warehouse's day in turn, round and round, until a whole round
  // finds nothing better.
  const int places = static_cast<int>(start.size() * kWarehouseCount);
  for (int place = 0, unchanged = 0; unchanged < places && tries < most_tries && !cancel;
       place = (place + 1) % places, ++unchanged) {
    const int day = place / static_cast<int>(kWarehouseCount);
    const std::size_t site = kShopCount + place % kWarehouseCount;
    if (!HasOrder(factory, day, site)) continue;
    for (const Plan& moved : Moves(factory, day, site)) {
      if (tries >= most_tries || cancel) break;
      const std::optional<double> cost = cost_of(moved);
      if (cost && *cost < *best - kBetterEuro) {
        best = cost;
        factory = moved;
        improved(*best);
        unchanged = 0;
        break;
      }
    }
  }
  return ShopsSizedFor(scenario, demand, factory);
}

}  // namespace lorvane::plan
