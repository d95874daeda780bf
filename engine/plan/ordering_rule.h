// A rule a student can follow with pencil and paper, day after day, without
// knowing the demand to come: each shop orders up to a level once its stock
// has fallen to its reorder point, from its own warehouse, or from the other
// one when its own cannot send the whole order; each warehouse orders from
// the factory up to a level once its echelon position (its units and those of
// the shops that order from it, on hand or on their way) has fallen to its
// reorder point. No site orders while a shipment that will not have arrived
// by the next step is on its way to it (an order would replace it and its
// goods would be lost), nor when the goods could no longer be sold before the
// horizon. A position counts the units on hand and those on their way. The
// rule is typed
// into the cells before each day's step, as the tutor's suggestion is, and
// played through the engine like any plan.
#ifndef LORVANE_ENGINE_PLAN_ORDERING_RULE_H_
#define LORVANE_ENGINE_PLAN_ORDERING_RULE_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "cell_store.h"
#include "chain_cells.h"
#include "day_record.h"
#include "numbers.h"
#include "plan.h"

namespace lorvane::plan {

// When a site orders and how much: once its position is at most `reorder`,
// as many units as bring it up to `up_to`. A reorder point below 0 never
// orders, since no position is ever below 0.
struct ReorderLevels {
  Quantity reorder = -1;
  Quantity up_to = 0;

  friend bool operator==(const ReorderLevels&, const ReorderLevels&) = default;
};

// A shop's part of the rule: its levels on its stock, and the warehouse it
// orders from (0 for A, 1 for B; any other value counts as A).
struct ShopRule {
  ReorderLevels levels;
  Source from = 0;

  friend bool operator==(const ShopRule&, const ShopRule&) = default;
};

// The warehouse a shop's rule names: 1 for B, A for any other value.
std::size_t WarehouseIndex(Source from);

// The whole rule: shops 1 to 4, then warehouses A and B, whose levels apply
// to their echelon positions. The default rule never orders.
struct OrderingRule {
  std::array<ShopRule, kShopCount> shops{};
  std::array<ReorderLevels, kWarehouseCount> warehouses{};

  friend bool operator==(const OrderingRule&, const OrderingRule&) = default;
};

// The last day for which an order can still be typed and its goods sold
// before the horizon: a shop's from each warehouse (the goods arrive for that
// day's sales at the latest), a warehouse's (its goods can still go on to the
// nearest shop). Below 1 when no order can.
struct OrderDeadlines {
  std::array<std::array<int64_t, kWarehouseCount>, kShopCount> shops{};
  std::array<int64_t, kWarehouseCount> warehouses{};
};

// The deadlines of the scenario that `scenario`'s scenario window holds, from
// its horizon and travel times. Raises the conversion errors of those cells.
OrderDeadlines ReadOrderDeadlines(const CellStore& scenario);

// Types the rule's orders and warehouse choices into the six order cells and
// the four choice boxes of a run's `cells`, as they stand before the next
// day's step, the deadlines being its scenario's. Raises the conversion
// errors of the cells it reads.
void TypeRuleOrders(CellStore& cells, const OrderingRule& rule, const OrderDeadlines& deadlines);

// The history (day 0 first) of a run of the scenario that `scenario`'s
// scenario window holds, confirmed, meeting `demand`, with the rule typed
// before each day's step. Raises the engine's errors.
std::vector<DayRecord> PlayRule(const CellStore& scenario, const Demand& demand,
                                const OrderingRule& rule);

// The orders and warehouse choices the rule typed on `demand`, day by day:
// replayed on that demand, the plan plays exactly as the rule did. Raises
// the engine's errors.
Plan RulePlan(const CellStore& scenario, const Demand& demand, const OrderingRule& rule);

}  // namespace lorvane::plan

#endif  // LORVANE_ENGINE_PLAN_ORDERING_RULE_H_
