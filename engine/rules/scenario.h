// The scenario confirmation: a run takes over the scenario in force, and the
// reference (economic) order quantity of each supply link as it computes it.
#ifndef LORVANE_ENGINE_SCENARIO_H_
#define LORVANE_ENGINE_SCENARIO_H_

#include <array>
#include <cstddef>

#include "chain_cells.h"
#include "currency.h"
#include "run_context.h"

namespace lorvane {

// A supply link with what its reference quantity is computed from: the
// holding rate of the site it supplies and the demand it carries, in shops'
// mean daily demands.
struct SupplyLink {
  const Link* link;
  Cell holding_rate;
  double demand_factor;
};

// A warehouse serves about three shops' demand.
inline constexpr double kWarehouseDemandFactor = 3;
inline constexpr double kShopDemandFactor = 1;

// From the factory to A and B, then from A to shops 1 to 4, then from B: the
// order in which the confirmation computes them.
inline constexpr std::array<SupplyLink, 10> kSupplyLinks = [] {
  std::array<SupplyLink, 10> links{};
  std::size_t next = 0;
  for (std::size_t w = 0; w < kWarehouseCount; ++w) {
    links[next++] = {&kWarehouses[w].from_factory, WarehouseSite(w).holding_rate,
                     kWarehouseDemandFactor};
  }
  for (std::size_t w = 0; w < kWarehouseCount; ++w) {
    for (std::size_t k = 0; k < kShopCount; ++k) {
      links[next++] = {&kShops[k].from[w], ShopSite(k).holding_rate, kShopDemandFactor};
    }
  }
  return links;
}();

// The link from the factory to warehouse `w`, and from warehouse `w` to shop
// `k`.
constexpr const SupplyLink& FactorySupply(std::size_t w) { return kSupplyLinks[w]; }
constexpr const SupplyLink& ShopSupply(std::size_t k, std::size_t w) {
  return kSupplyLinks[kWarehouseCount + w * kShopCount + k];
}

// Copies the six initial stocks into the main window, writes the factory
// total and the ten reference order quantities, tells the run's followers
// that day 0 stands, then closes the scenario window. Validates nothing beyond the conversions: at
// the first text that does not parse it raises the conversion error, with what it wrote before left
// as written and the scenario window still open.
void ConfirmScenario(RunContext& run);

// Half the demand ceiling: the mean daily demand of one shop, drawn uniformly
// from 0 to the ceiling. Raises the conversion error.
double MeanDailyDemand(const CellStore& cells);

// The cost of holding one unit for a day at the site whose yearly rate is
// `holding_rate`, priced as the confirmation prices it. Raises the conversion
// errors, and "Division by zero" for a year of no days.
Currency UnitHoldingCost(const CellStore& cells, Cell holding_rate);

// √(2 × ordering cost × daily demand ÷ daily holding cost of one unit), in
// whole units, as the confirmation computes it from the scenario cells;
// `mean_demand` is MeanDailyDemand. Raises the errors of the confirmation.
Currency ReferenceQuantity(const CellStore& cells, const SupplyLink& supply, double mean_demand);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_SCENARIO_H_
