#include "run_summary.h"

namespace lorvane {

namespace {

std::optional<double> Ratio(double part, double whole) {
  if (whole == 0) return std::nullopt;
  return part / whole;
}

}  // namespace

RunSummary Summarize(std::span<const DayRecord> days) {
  RunSummary summary;
  if (days.empty()) return summary;
  const DayRecord& last = days.back();
  summary.revenue = last.revenue;
  summary.purchases = last.purchases;
  summary.ordering_costs = last.ordering_costs;
  summary.holding_costs = last.holding_costs;
  summary.profit = last.profit;

  if (days.front().day == 0) days = days.subspan(1);
  summary.days_played = static_cast<int>(days.size());
  std::array<double, kSites.size()> stock_sum{};
  std::array<double, kShopCount> demand_sum{};
  std::array<double, kShopCount> sold_sum{};
  for (const DayRecord& day : days) {
    for (std::size_t i = 0; i < kSites.size(); ++i) stock_sum[i] += day.sites[i].stock;
    for (std::size_t k = 0; k < kShopCount; ++k) {
      demand_sum[k] += day.shops[k].demand;
      sold_sum[k] += day.shops[k].sold;
      summary.shops[k].stockout_days += day.shops[k].ran_out ? 1 : 0;
    }
    for (std::size_t w = 0; w < kWarehouseCount; ++w) {
      summary.warehouses[w].orders += day.sites[kShopCount + w].dispatched > 0 ? 1 : 0;
    }
  }
  const double played = summary.days_played;
  for (std::size_t k = 0; k < kShopCount; ++k) {
    summary.shops[k].service_level = Ratio(sold_sum[k], demand_sum[k]);
    summary.shops[k].average_stock = Ratio(stock_sum[k], played);
  }
  for (std::size_t w = 0; w < kWarehouseCount; ++w) {
    summary.warehouses[w].average_stock = Ratio(stock_sum[kShopCount + w], played);
  }
  return summary;
}

}  // namespace lorvane
