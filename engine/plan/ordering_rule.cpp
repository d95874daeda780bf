#include "ordering_rule.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "cell_values.h"
#include "plan_replay.h"
#include "travel_time.h"

namespace lorvane::plan {

namespace {

// A site as the rule sees it before a day's step: its stock on hand and the
// shipment on its way to it, if any (a shipment whose countdown has run out
// never arrives). A shipment with one day left arrives at the start of the
// step, before any order is dispatched: an order then replaces nothing. One
// with more days left blocks the site's one slot: an order would replace it
// and lose its goods.
struct SiteState {
  int64_t stock = 0;
  int64_t under_way = 0;
  bool arriving = false;
  bool busy = false;

  int64_t position() const { return stock + under_way; }
  // What the site holds when the step dispatches.
  int64_t available() const { return arriving ? position() : stock; }
};

SiteState ReadSiteState(const CellStore& cells, const Site& site) {
  SiteState state;
  state.stock = ReadQuantity(cells, site.stock);
  const Quantity days_left = ReadQuantity(cells, site.days_left);
  state.arriving = days_left == 1;
  state.busy = days_left > 1;
  if (days_left > 0) state.under_way = ReadQuantity(cells, site.in_transit);
  return state;
}

// What the levels order at `position`: nothing above the reorder point.
int64_t OrderAt(const ReorderLevels& levels, int64_t position) {
  if (position > levels.reorder) return 0;
  return std::max<int64_t>(0, levels.up_to - position);
}

// The last day whose order, `travel` days on its way, still arrives for the
// sales of the horizon's last day: an order typed for day t arrives for the
// sales of day t + travel - 1.
int64_t LastDayFor(int64_t horizon, int64_t travel) { return horizon - travel + 1; }

// One day's decisions, taken shop 1 first as the day step serves them, so
// that each shop knows what the shops before it took from each warehouse.
class RuleDay {
 public:
  RuleDay(CellStore& cells, const OrderingRule& rule, const OrderDeadlines& deadlines)
      : cells_(cells), rule_(rule), deadlines_(deadlines) {
    day_ = int64_t{ReadQuantity(cells, kRun.day)} + 1;
    for (std::size_t i = 0; i < kSites.size(); ++i) sites_[i] = ReadSiteState(cells, kSites[i]);
    for (std::size_t w = 0; w < kWarehouseCount; ++w) left_[w] = sites_[kShopCount + w].available();
  }

  void TypeShop(std::size_t k) {
    const ShopRule& shop = rule_.shops[k];
    std::size_t from = WarehouseIndex(shop.from);
    const SiteState& state = sites_[k];
    int64_t order = state.busy ? 0 : OrderAt(shop.levels, state.position());
    if (order > 0 && left_[from] < order && left_[1 - from] >= order &&
        day_ <= deadlines_.shops[k][1 - from]) {
      from = 1 - from;
    }
    if (day_ > deadlines_.shops[k][from]) order = 0;
    left_[from] = std::max<int64_t>(0, left_[from] - order);
    if (ReadItemIndex(cells_, kShops[k].source) != static_cast<int>(from)) {
      SelectItem(cells_, kShops[k].source, static_cast<int>(from));
    }
    WriteOrder(ShopSite(k), order);
  }

  void TypeWarehouse(std::size_t w) {
    const SiteState& state = sites_[kShopCount + w];
    int64_t order = 0;
    if (!state.busy && day_ <= deadlines_.warehouses[w]) {
      order = OrderAt(rule_.warehouses[w], EchelonPosition(w));
    }
    WriteOrder(WarehouseSite(w), order);
  }

 private:
  // The warehouse's own position and those of the shops that order from it.
  int64_t EchelonPosition(std::size_t w) const {
    int64_t position = sites_[kShopCount + w].position();
    for (std::size_t k = 0; k < kShopCount; ++k) {
      if (WarehouseIndex(rule_.shops[k].from) == w) position += sites_[k].position();
    }
    return position;
  }

  // Orders beyond a quantity's range are cut to it: the day step then fails
  // on the totals, as a student's order of as many would. A cell that holds
  // the order already is left as it is: the day step leaves "0" in every
  // order it dispatched.
  void WriteOrder(const Site& site, int64_t order) {
    if (order == 0 && ReadText(cells_, site.order) == "0") return;
    WriteQuantity(
        cells_, site.order,
        static_cast<Quantity>(std::min<int64_t>(order, std::numeric_limits<Quantity>::max())));
  }

  CellStore& cells_;
  const OrderingRule& rule_;
  const OrderDeadlines& deadlines_;
  int64_t day_ = 0;
  std::array<SiteState, kSites.size()> sites_{};
  std::array<int64_t, kWarehouseCount> left_{};  // stock left at each warehouse
};

}  // namespace

std::size_t WarehouseIndex(Source from) { return from == 1 ? 1 : 0; }

OrderDeadlines ReadOrderDeadlines(const CellStore& scenario) {
  const int64_t horizon = ReadQuantity(scenario, kParameters.horizon);
  OrderDeadlines deadlines;
  std::array<int64_t, kWarehouseCount> shortest_leg;
  shortest_leg.fill(std::numeric_limits<int64_t>::max());
  for (std::size_t k = 0; k < kShopCount; ++k) {
    for (std::size_t w = 0; w < kWarehouseCount; ++w) {
      const int64_t leg = ReadTravelTime(scenario, kShops[k].from[w]);
      deadlines.shops[k][w] = LastDayFor(horizon, leg);
      shortest_leg[w] = std::min(shortest_leg[w], leg);
    }
  }
  // The factory's goods reach the warehouse for the onward orders of the
  // day they arrive: one day earlier than a shop's sales would.
  for (std::size_t w = 0; w < kWarehouseCount; ++w) {
    const int64_t factory = ReadTravelTime(scenario, kWarehouses[w].from_factory);
    deadlines.warehouses[w] = LastDayFor(horizon, factory + shortest_leg[w] - 1);
  }
  return deadlines;
}

void TypeRuleOrders(CellStore& cells, const OrderingRule& rule, const OrderDeadlines& deadlines) {
  RuleDay day(cells, rule, deadlines);
  for (std::size_t k = 0; k < kShopCount; ++k) day.TypeShop(k);
  for (std::size_t w = 0; w < kWarehouseCount; ++w) day.TypeWarehouse(w);
}

std::vector<DayRecord> PlayRule(const CellStore& scenario, const Demand& demand,
                                const OrderingRule& rule) {
  const OrderDeadlines deadlines = ReadOrderDeadlines(scenario);
  return PlayDays(scenario, demand,
                  [&](CellStore& cells, std::size_t) { TypeRuleOrders(cells, rule, deadlines); });
}

Plan RulePlan(const CellStore& scenario, const Demand& demand, const OrderingRule& rule) {
  return PlanPlayed(PlayRule(scenario, demand, rule));
}

}  // namespace lorvane::plan
