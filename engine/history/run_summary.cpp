/*
 * Turns running totals and a last day into the debriefing. Both overloads of Summarize meet in
 * FromTotals: one adds up the days itself, the other takes the totals its history holds. The
 * amounts are copied from the last record, while the averages, rates and counts come from the
 * totals.
 */
#include "run_summary.h"

namespace lorvane {

namespace {

// 45 sold of a demand of 50 gives 0.9; a demand of 0 gives no figure instead of a division by
// zero.
std::optional<double> Ratio(double part, double whole) {
  if (whole == 0) return std::nullopt;
  return part / whole;
}

// The summary of the days counted in `totals`, the last of which is `last`.
RunSummary FromTotals(const RunTotals& totals, const DayRecord& last) {
  RunSummary summary;
  summary.revenue = last.revenue;
  summary.purchases = last.purchases;
  summary.ordering_costs = last.ordering_costs;
  summary.holding_costs = last.holding_costs;
  summary.profit = last.profit;
  summary.days_played = totals.days_played;
  const double played = totals.days_played;
  for (std::size_t k = 0; k < kShopCount; ++k) {
    summary.shops[k].service_level =
        Ratio(static_cast<double>(totals.sold[k]), static_cast<double>(totals.demand[k]));
    summary.shops[k].stockout_days = totals.stockout_days[k];
    summary.shops[k].average_stock = Ratio(static_cast<double>(totals.stock[k]), played);
  }
  // The stock totals run over the sites, shops first, so warehouse w is at kShopCount + w there
  // but at w in the orders.
  for (std::size_t w = 0; w < kWarehouseCount; ++w) {
    summary.warehouses[w].average_stock =
        Ratio(static_cast<double>(totals.stock[kShopCount + w]), played);
    summary.warehouses[w].orders = totals.orders[w];
  }
  return summary;
}

}  // namespace

RunSummary Summarize(std::span<const DayRecord> days) {
  // Must come before back(), which is undefined on an empty span.
  if (days.empty()) return {};
  RunTotals totals;
  for (const DayRecord& day : days) totals.Add(day);
  return FromTotals(totals, days.back());
}

RunSummary Summarize(const RunHistory& history) {
  if (history.Days().empty()) return {};
  return FromTotals(history.Totals(), history.Days().back());
}

}  // namespace lorvane
