#include "rule_search.h"

#include <algorithm>
#include <array>
#include <optional>

#include "rule_starts.h"

namespace lorvane::plan {

namespace {

// Sites in the order of kSites: shops 1 to 4, then warehouses A and B.
using Steps = std::array<int64_t, kSites.size()>;
using Group = std::vector<std::size_t>;

enum class Move { kReorder, kUpTo, kBoth };
constexpr std::array<Move, 3> kMoves = {Move::kReorder, Move::kUpTo, Move::kBoth};

// A site's levels in a rule, const or not.
template <typename Rule>
auto& LevelsAt(Rule& rule, std::size_t site) {
  return site < kShopCount ? rule.shops[site].levels : rule.warehouses[site - kShopCount];
}

// The rule with the levels of `sites` moved by their steps, up (+1) or down
// (-1); none when a level would leave its bounds.
std::optional<OrderingRule> Moved(const OrderingRule& rule, const Group& sites, const Steps& steps,
                                  Move move, int direction) {
  OrderingRule moved = rule;
  for (std::size_t site : sites) {
    ReorderLevels& levels = LevelsAt(moved, site);
    const int64_t step = direction * steps[site];
    const int64_t reorder = levels.reorder + (move == Move::kUpTo ? 0 : step);
    const int64_t up_to = levels.up_to + (move == Move::kReorder ? 0 : step);
    if (reorder < -1 || reorder >= up_to || up_to > kLargestLevel) return std::nullopt;
    levels = {static_cast<Quantity>(reorder), static_cast<Quantity>(up_to)};
  }
  return moved;
}

// Every move of the group's levels, in a fixed order.
std::vector<OrderingRule> Neighbours(const OrderingRule& rule, const Group& sites,
                                     const Steps& steps) {
  std::vector<OrderingRule> neighbours;
  for (Move move : kMoves) {
    for (int direction : {-1, 1}) {
      if (auto moved = Moved(rule, sites, steps, move, direction)) neighbours.push_back(*moved);
    }
  }
  return neighbours;
}

// Each shop sent to the other warehouse, its levels kept.
std::vector<OrderingRule> SourceChanges(const OrderingRule& rule) {
  std::vector<OrderingRule> changed(kShopCount, rule);
  for (std::size_t k = 0; k < kShopCount; ++k) {
    changed[k].shops[k].from = rule.shops[k].from == 1 ? 0 : 1;
  }
  return changed;
}

// Whether two shops order alike: from the same warehouse, over links of the
// same travel time and cost, at the same holding rate. Such shops keep alike
// levels, which a student finds easier to follow.
bool Alike(const PlanScenario& scenario, const OrderingRule& rule, std::size_t a, std::size_t b) {
  const std::size_t w = WarehouseIndex(rule.shops[a].from);
  if (WarehouseIndex(rule.shops[b].from) != w) return false;
  const PlanLink& link_a = scenario.shop_links[a][w];
  const PlanLink& link_b = scenario.shop_links[b][w];
  return link_a.travel_days == link_b.travel_days && link_a.shipment_cost == link_b.shipment_cost &&
         scenario.holding_rates[a] == scenario.holding_rates[b];
}

// The sites that move together: all the shops that order, each set of
// alike shops among them when they are not all alike, each warehouse that
// orders.
std::vector<Group> GroupsOf(const PlanScenario& scenario, const OrderingRule& rule) {
  Group shops;
  std::vector<Group> alike;
  for (std::size_t k = 0; k < kShopCount; ++k) {
    if (rule.shops[k].levels.reorder < 0) continue;
    shops.push_back(k);
    const auto set = std::find_if(alike.begin(), alike.end(), [&](const Group& group) {
      return Alike(scenario, rule, group.front(), k);
    });
    if (set == alike.end()) {
      alike.push_back({k});
    } else {
      set->push_back(k);
    }
  }
  std::vector<Group> groups;
  if (!shops.empty()) groups.push_back(shops);
  if (alike.size() > 1) groups.insert(groups.end(), alike.begin(), alike.end());
  for (std::size_t w = 0; w < kWarehouseCount; ++w) {
    if (rule.warehouses[w].reorder >= 0) groups.push_back({kShopCount + w});
  }
  return groups;
}

// Each site's steps scale with its level, so that a search takes as many
// sweeps for a shop selling thousands a day as for one selling a few: a
// coarse search from a quarter of the level down to a sixty-fourth (two units
// at least), a fine one from there down to a thousandth (one unit at least).
int64_t StepOf(const ReorderLevels& levels, int64_t fraction, int64_t least) {
  return std::max<int64_t>(least, levels.up_to / fraction);
}

struct StepRange {
  Steps first;
  Steps least;
};

StepRange StepsOf(const OrderingRule& rule, SearchSteps kind) {
  StepRange range;
  for (std::size_t site = 0; site < kSites.size(); ++site) {
    const ReorderLevels& levels = LevelsAt(rule, site);
    const int64_t between = StepOf(levels, 64, 2);
    range.first[site] = kind == SearchSteps::kCoarse ? StepOf(levels, 4, 1) : between;
    range.least[site] = kind == SearchSteps::kCoarse ? between : StepOf(levels, 1024, 1);
  }
  return range;
}

// Halves every step down to its least; false when all were there already.
bool Halve(Steps& steps, const Steps& least) {
  bool halved = false;
  for (std::size_t site = 0; site < steps.size(); ++site) {
    if (steps[site] > least[site]) {
      steps[site] = std::max(least[site], steps[site] / 2);
      halved = true;
    }
  }
  return halved;
}

// The candidates played, and whether the best of them earns more than
// `best`, which it then becomes: the first of equals wins.
bool TakeBetter(CandidatePlayer& player, const std::vector<OrderingRule>& candidates,
                std::size_t paths, ScoredRule& best) {
  const std::vector<ScoredRule> scored = player.ScoreAll(candidates, paths);
  const auto better =
      std::max_element(scored.begin(), scored.end(),
                       [](const ScoredRule& a, const ScoredRule& b) { return a.score < b.score; });
  if (better == scored.end() || !(better->score > best.score)) return false;
  best = *better;
  return true;
}

}  // namespace

ScoredRule ImproveRule(CandidatePlayer& player, const PlanScenario& scenario,
                       const ScoredRule& start, const SearchPass& pass) {
  ScoredRule best = start;
  const StepRange range = StepsOf(start.rule, pass.steps);
  Steps steps = range.first;
  const auto go_on = [&] { return !player.cancelled() && player.days_played() < pass.day_limit; };
  while (go_on()) {
    bool improved = false;
    // A shop sent to the other warehouse joins other shops: the groups of
    // a sweep are those of the rule it starts from.
    for (const Group& group : GroupsOf(scenario, best.rule)) {
      if (go_on()) {
        improved |= TakeBetter(player, Neighbours(best.rule, group, steps), pass.paths, best);
      }
    }
    if (go_on()) improved |= TakeBetter(player, SourceChanges(best.rule), pass.paths, best);
    if (!improved && !Halve(steps, range.least)) break;
  }
  return best;
}

}  // namespace lorvane::plan
