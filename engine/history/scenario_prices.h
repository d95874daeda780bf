// The scenario's prices that a run is weighed with after the fact: what a
// unit sells and costs, what holding it costs at each site, and each supply
// link's shipment cost and reference (economic) order quantity. What a unit
// sells and costs and the holding rates are read here for every reader of
// them, the best plan's too (ScenarioCosts).
#ifndef LORVANE_ENGINE_SCENARIO_PRICES_H_
#define LORVANE_ENGINE_SCENARIO_PRICES_H_

#include <array>
#include <optional>

#include "cell_store.h"
#include "chain_cells.h"
#include "currency.h"
#include "numbers.h"

namespace lorvane {

// What a unit sells and costs, the days a yearly holding rate is spread over,
// and each site's holding rate.
struct ScenarioCosts {
  Currency sale_price;
  Currency unit_cost;
  Quantity days_per_year = 365;
  std::array<Currency, kSiteCount> holding_rates{};  // yearly, in the order of kSites
};

// The costs as the scenario window's cells hold them; raises the conversion
// error of the first cell that does not parse, as the day step reads it.
ScenarioCosts ReadScenarioCosts(const CellStore& cells);

struct LinkPrices {
  Currency shipment_cost;
  Quantity reference_quantity = 0;
};

struct ScenarioPrices : ScenarioCosts {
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
