// The scenario confirmation: the initial stocks taken over by the main
// window, the factory total, and the reference (economic) order quantity of
// each of the ten supply links.
#include "scenario.h"

#include <array>

#include "cell_values.h"
#include "chain_cells.h"
#include "real_arith.h"

namespace lorvane {

namespace {

// A warehouse serves about three shops' demand.
constexpr double kWarehouseDemandFactor = 3;
constexpr double kShopDemandFactor = 1;

// A link with what its reference quantity is computed from: the holding rate
// of the site it supplies and the demand it carries.
struct SupplyLink {
  const Link* link;
  Cell holding_rate;
  double demand_factor;
};

// From the factory to A and B, then from A to shops 1 to 4, then from B.
constexpr std::array<SupplyLink, 10> SupplyLinks() {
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
}

void CopyInitialStocks(CellStore& cells) {
  for (std::size_t i : kWarehousesFirst) CopyText(cells, kSites[i].initial_stock, kSites[i].stock);
}

void WriteFactoryTotal(CellStore& cells) {
  Currency total;
  for (std::size_t i : kWarehousesFirst) total = total + ReadMoney(cells, kSites[i].initial_stock);
  WriteMoney(cells, kRun.factory_supplied, total);
}

// Half the demand ceiling: the mean of a demand drawn uniformly from 0 to it.
double MeanDailyDemand(const CellStore& cells) {
  return RealDiv(static_cast<double>(ReadMoney(cells, kParameters.demand_ceiling).count),
                 2.0 * kCurrencyScale);
}

// √(2 × ordering cost × daily demand ÷ daily holding cost of one unit),
// whole units.
void WriteReferenceQuantity(CellStore& cells, const SupplyLink& supply, double mean_demand) {
  const Currency ordering_cost = ReadMoney(cells, supply.link->shipment_cost);
  const Currency rate = ReadMoney(cells, supply.holding_rate);
  const Currency price = ReadMoney(cells, kParameters.unit_cost);
  const Currency yearly_holding = MoneyProduct(rate, price);
  const Currency days_per_year = ReadMoney(cells, kParameters.days_per_year);
  const Currency daily_holding = MoneyQuotient(yearly_holding, days_per_year);

  double q = RealMul(static_cast<double>(ordering_cost.count), 2.0);
  q = RealMul(q, mean_demand);
  q = RealMul(q, supply.demand_factor);  // exact for the shop links' factor 1
  q = RealDiv(q, static_cast<double>(daily_holding.count));
  const double quantity = TruncReal(RealSqrt(q));
  WriteMoney(cells, supply.link->reference_quantity, MoneyFromReal(quantity));
}

}  // namespace

void ConfirmScenario(RunContext& run) {
  CellStore& cells = run.cells;
  CopyInitialStocks(cells);
  WriteFactoryTotal(cells);
  const double mean_demand = MeanDailyDemand(cells);
  for (const SupplyLink& supply : SupplyLinks()) {
    WriteReferenceQuantity(cells, supply, mean_demand);
  }
  run.events.ScenarioConfirmed(cells);
  run.host.CloseScenario();
}

}  // namespace lorvane
