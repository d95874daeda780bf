/*
 * Reads the scenario's prices out of the cells. ReadScenarioPrices takes the costs from
 * ReadScenarioCosts and adds the supply links. An Error passes out of ReadScenarioCosts to its
 * caller, but ReadScenarioPrices turns it into an empty result.
 */
#include "scenario_prices.h"

#include "cell_values.h"
#include "error.h"

namespace lorvane {

namespace {

LinkPrices ReadLink(const CellStore& cells, const Link& link) {
  return {ReadMoney(cells, link.shipment_cost), ReadQuantity(cells, link.reference_quantity)};
}

}  // namespace

ScenarioCosts ReadScenarioCosts(const CellStore& cells) {
  ScenarioCosts costs;
  costs.sale_price = ReadMoney(cells, kParameters.sale_price);
  costs.unit_cost = ReadMoney(cells, kParameters.unit_cost);
  costs.days_per_year = ReadQuantity(cells, kParameters.days_per_year);
  for (std::size_t i = 0; i < kSiteCount; ++i) {
    costs.holding_rates[i] = ReadMoney(cells, kSites[i].holding_rate);
  }
  return costs;
}

std::optional<ScenarioPrices> ReadScenarioPrices(const CellStore& cells) {
  try {
    ScenarioPrices prices;
    // The cast assigns the ScenarioCosts base alone; the links are filled below.
    static_cast<ScenarioCosts&>(prices) = ReadScenarioCosts(cells);
    for (std::size_t w = 0; w < kWarehouseCount; ++w) {
      prices.from_factory[w] = ReadLink(cells, kWarehouses[w].from_factory);
      for (std::size_t k = 0; k < kShopCount; ++k) {
        prices.to_shops[k][w] = ReadLink(cells, kShops[k].from[w]);
      }
    }
    return prices;
  } catch (const Error&) {
    // One cell that fails drops the prices already read, so a caller gets all of them or none.
    return std::nullopt;
  }
}

}  // namespace lorvane
