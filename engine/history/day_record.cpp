#include "day_record.h"

#include "cell_values.h"
#include "error.h"

namespace lorvane {

namespace {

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

DayRecord ReadDayRecord(const CellStore& cells) {
  DayRecord record;
  record.day = WholeOrZero(cells, kRun.day);
  for (std::size_t i = 0; i < kSites.size(); ++i) {
    record.sites[i].stock = WholeOrZero(cells, kSites[i].stock);
    record.sites[i].in_transit = WholeOrZero(cells, kSites[i].in_transit);
    record.sites[i].days_left = WholeOrZero(cells, kSites[i].days_left);
  }
  for (std::size_t k = 0; k < kShopCount; ++k) {
    record.shops[k].demand = WholeOrZero(cells, kShops[k].demand);
  }
  record.revenue = MoneyOrZero(cells, kRun.revenue);
  record.purchases = MoneyOrZero(cells, kRun.purchases);
  record.ordering_costs = MoneyOrZero(cells, kRun.ordering_costs);
  record.holding_costs = MoneyOrZero(cells, kRun.holding_costs);
  record.profit = record.revenue - record.purchases - record.ordering_costs - record.holding_costs;
  return record;
}

}  // namespace lorvane
