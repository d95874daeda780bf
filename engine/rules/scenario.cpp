// The scenario confirmation: the initial stocks taken over by the main
// window, the factory total, and the reference (economic) order quantity of
// each of the ten supply links.
#include "scenario.h"

#include "cell_values.h"
#include "chain_cells.h"
#include "error.h"
#include "holding_cost.h"
#include "real_arith.h"

namespace lorvane {

namespace {

void CopyInitialStocks(CellStore& cells) {
  for (std::size_t i : kWarehousesFirst) CopyText(cells, kSites[i].initial_stock, kSites[i].stock);
}

// The total is written only after all six initial stocks have parsed, so a bad one leaves the old
// total standing.
void WriteFactoryTotal(CellStore& cells) {
  Currency total;
  for (std::size_t i : kWarehousesFirst) total = total + ReadMoney(cells, kSites[i].initial_stock);
  WriteMoney(cells, kRun.factory_supplied, total);
}

}  // namespace

double MeanDailyDemand(const CellStore& cells) {
  // The count is already kCurrencyScale times the ceiling, so one division by twice the scale both
  // unscales and halves it: a ceiling of 100 gives 50.
  return RealDiv(static_cast<double>(ReadMoney(cells, kParameters.demand_ceiling).count),
                 2.0 * kCurrencyScale);
}

Currency UnitHoldingCost(const CellStore& cells, Cell holding_rate) {
  const Currency rate = ReadMoney(cells, holding_rate);
  const Currency price = ReadMoney(cells, kParameters.unit_cost);
  return DailyHoldingCost(rate, price, ReadMoney(cells, kParameters.days_per_year));
}

Currency ReferenceQuantity(const CellStore& cells, const SupplyLink& supply, double mean_demand) {
  const Currency ordering_cost = ReadMoney(cells, supply.link->shipment_cost);
  const Currency daily_holding = UnitHoldingCost(cells, supply.holding_rate);
  double q = RealMul(static_cast<double>(ordering_cost.count), 2.0);
  q = RealMul(q, mean_demand);
  q = RealMul(q, supply.demand_factor);  // exact for the shop links' factor 1
  // Both costs are counts, so their scales cancel here. An ordering cost of 100, a demand of 50
  // and a daily holding of 0.01 give 1000000, whose root is 1000 units. A holding cost cut to zero
  // raises an error instead.
  q = RealDiv(q, static_cast<double>(daily_holding.count));
  return MoneyFromReal(TruncReal(RealSqrt(q)));
}

void ConfirmScenario(RunContext& run) {
  CellStore& cells = run.cells;
  try {
    CopyInitialStocks(cells);
    WriteFactoryTotal(cells);
    const double mean_demand = MeanDailyDemand(cells);
    for (const SupplyLink& supply : kSupplyLinks) {
      WriteMoney(cells, supply.link->reference_quantity,
                 ReferenceQuantity(cells, supply, mean_demand));
    }
  } catch (const Error& error) {
    // The error still goes on to the caller, and CloseScenario is never reached.
    run.events.ScenarioRefused(error.kind());
    throw;
  }
  // Outside the try, so that an error raised by a follower is not reported as a refused scenario.
  run.events.ScenarioConfirmed(cells);
  run.host.CloseScenario();
}

}  // namespace lorvane
