// The scenario's prices that a run is weighed with after the fact: what a
// unit sells and costs, what holding it costs at each site, and each supply
// link's shipment cost and reference (economic) order quantity.
#ifndef LORVANE_ENGINE_SCENARIO_PRICES_H_
#define LORVANE_ENGINE_SCENARIO_PRICES_H_

#include <array>
#include <optional>

#include "cell_store.h"
#include "chain_cells.h"
#include "currency.h"
#include "numbers.h"

namespace lorvane {

struct LinkPrices {
  Currency shipment_cost;
  Quantity reference_quantity = 0;
};

struct ScenarioPrices {
  Currency sale_price;
  Currency unit_cost;
  Quantity days_per_year = 0;
  std::array<Currency, kSites.size()> holding_rates{};  // in the order of kSites
  std::array<LinkPrices, kWarehouseCount> from_factory{};
  std::array<std::array<LinkPrices, kWarehouseCount>, kShopCount> to_shops{};  // [shop][warehouse]

  // The link into the site kSites[site]: from the factory for a warehouse,
  // from warehouse `from` for a shop.
  const LinkPrices& Into(std::size_t site, std::size_t from) const {
    return site < kShopCount ? to_shops[site][from] : from_factory[site - kShopCount];
  }
};

// The prices as the cells hold them: the scenario's, and the reference
// quantities the last confirmation wrote. Nothing when one of them does not
// parse (the placeholders before the first confirmation among them).
std::optional<ScenarioPrices> ReadScenarioPrices(const CellStore& cells);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_SCENARIO_PRICES_H_
