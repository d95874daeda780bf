/*
 * Turns the cells and the outcome of a day step into one DayRecord, and draws the shops' demand
 * back out of a list of such records. Cell reads go through OrZero, so a cell that raises Error
 * leaves a zero in its field and the rest of the record is still filled.
 */
#include "day_record.h"

#include "cell_values.h"
#include "error.h"

namespace lorvane {

namespace {

// T is deduced from the reader passed in, so one catch serves both quantities and money;
// exceptions other than Error still reach the caller.
template <typename T>
T OrZero(T (*read)(const CellStore&, Cell), const CellStore& cells, Cell cell) {
  try {
    return read(cells, cell);
  } catch (const Error&) {
    return T{};
  }
}

Quantity WholeOrZero(const CellStore& cells, Cell cell) {
  return OrZero(ReadQuantity, cells, cell);
}

Currency MoneyOrZero(const CellStore& cells, Cell cell) { return OrZero(ReadMoney, cells, cell); }

}  // namespace

DayRecord RecordDay(const CellStore& cells, const DayOutcome& outcome) {
  DayRecord record;
  record.day = WholeOrZero(cells, kRun.day);
  for (std::size_t i = 0; i < kSites.size(); ++i) {
    SiteDay& site = record.sites[i];
    site.stock = WholeOrZero(cells, kSites[i].stock);
    site.in_transit = WholeOrZero(cells, kSites[i].in_transit);
    site.days_left = WholeOrZero(cells, kSites[i].days_left);
    site.dispatched = outcome.dispatches[i].order;
    site.warehouse = outcome.dispatches[i].warehouse;
  }
  for (std::size_t k = 0; k < kShopCount; ++k) {
    record.shops[k] = {.demand = WholeOrZero(cells, kShops[k].demand),
                       .sold = outcome.sales[k].sold,
                       .ran_out = outcome.sales[k].ran_out};
  }
  record.revenue = MoneyOrZero(cells, kRun.revenue);
  record.purchases = MoneyOrZero(cells, kRun.purchases);
  record.ordering_costs = MoneyOrZero(cells, kRun.ordering_costs);
  record.holding_costs = MoneyOrZero(cells, kRun.holding_costs);
  // Worked out from the four totals just read, so a total that fell back to zero counts as zero
  // here too.
  record.profit = record.revenue - record.purchases - record.ordering_costs - record.holding_costs;
  return record;
}

std::vector<ShopDemands> DemandMet(std::span<const DayRecord> history) {
  std::vector<ShopDemands> demand;
  // Skips the first record, day 0. An empty history needs offset 0, since an offset beyond the
  // span's size is undefined; three records give two days of demand.
  for (const DayRecord& record : history.subspan(history.empty() ? 0 : 1)) {
    ShopDemands& day = demand.emplace_back();
    for (std::size_t k = 0; k < kShopCount; ++k) day[k] = record.shops[k].demand;
  }
  return demand;
}

}  // namespace lorvane
