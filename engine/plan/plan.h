// A plan as a student types it, and the demand it is played against: plain
// data shared by the best-plan solver, its callers and the replay.
#ifndef LORVANE_ENGINE_PLAN_PLAN_H_
#define LORVANE_ENGINE_PLAN_PLAN_H_

#include <array>
#include <vector>

#include "chain_cells.h"
#include "numbers.h"

namespace lorvane::plan {

// The demand of shops 1 to 4 on each day, day 1 first.
using Demand = std::vector<std::array<Quantity, kShopCount>>;

// The warehouse a shop's order is sent from: 0 for A, 1 for B, as the item
// picked in the shop's box.
using Source = int;

// What is typed before one day's step: the six order cells in the order of
// kSites (shops 1 to 4, then warehouses A and B) and each shop's warehouse.
// An order of 0 sends nothing.
struct DayOrders {
  std::array<Quantity, kSiteCount> orders{};
  std::array<Source, kShopCount> sources{};

  friend bool operator==(const DayOrders&, const DayOrders&) = default;
};

// One DayOrders per day, day 1 first.
using Plan = std::vector<DayOrders>;

}  // namespace lorvane::plan

#endif  // LORVANE_ENGINE_PLAN_PLAN_H_
