/*
 * Turns a run's day records into the figures by which runs are compared. FiguresOf summarizes
 * first, because without a day played there is nothing to divide by, then regroups the records
 * into per-site series whose variances give the bullwhip ratios.
 */
#include "run_figures.h"

#include <algorithm>
#include <vector>

namespace lorvane::plan {

namespace {

// The population variance of `values`, summed in the order given.
double Variance(const std::vector<double>& values) {
  // Needs at least one value, since an empty list would divide 0 by 0. Values 0 and 20 have mean
  // 10 and variance 200 / 2 = 100.
  double mean = 0;
  for (double value : values) mean += value;
  mean /= static_cast<double>(values.size());
  double squares = 0;
  for (double value : values) squares += (value - mean) * (value - mean);
  return squares / static_cast<double>(values.size());
}

// Each site's orders and the demand it met, day by day.
struct Series {
  std::array<std::vector<double>, kSites.size()> orders;
  std::array<std::vector<double>, kSites.size()> demand;
};

Series SeriesOf(std::span<const DayRecord> days) {
  Series series;
  for (const DayRecord& day : days) {
    if (day.day == 0) continue;
    std::array<double, kSites.size()> demand{};
    for (std::size_t k = 0; k < kShopCount; ++k) {
      demand[k] = static_cast<double>(day.shops[k].demand);
      const SiteDay& shop = day.sites[k];
      // Warehouses follow the shops in site order: 20 and 30 units dispatched from warehouse 1
      // give index kShopCount + 1 a demand of 50.
      demand[kShopCount + static_cast<std::size_t>(shop.warehouse)] +=
          static_cast<double>(shop.dispatched);
    }
    for (std::size_t i = 0; i < kSites.size(); ++i) {
      series.orders[i].push_back(static_cast<double>(day.sites[i].dispatched));
      series.demand[i].push_back(demand[i]);
    }
  }
  return series;
}

}  // namespace

RunFigures FiguresOf(std::span<const DayRecord> days) {
  RunFigures figures;
  figures.summary = Summarize(days);
  const int played = figures.summary.days_played;
  if (played == 0) return figures;
  for (std::size_t k = 0; k < kShopCount; ++k) {
    figures.cycle_service[k] = 1.0 - static_cast<double>(figures.summary.shops[k].stockout_days) /
                                         static_cast<double>(played);
  }
  const Series series = SeriesOf(days);
  for (std::size_t i = 0; i < kSites.size(); ++i) {
    figures.orders[i] = static_cast<int>(std::ranges::count_if(
        series.orders[i], [](double order) { return order > 0; }));
    const double demand = Variance(series.demand[i]);
    // Steady demand has variance 0 and leaves the ratio empty. Order variance 100 against demand
    // variance 4 gives 25.
    if (demand > 0) figures.bullwhip[i] = Variance(series.orders[i]) / demand;
  }
  return figures;
}

}  // namespace lorvane::plan
