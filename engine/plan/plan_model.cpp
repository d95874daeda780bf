// The program's frame: the demand summed up day by day for the stages, which
// build the program in order (plan_columns.cpp, plan_losses.cpp,
// plan_labels.cpp), and the scenario's travel times and demand as they read
// them.
#include "plan_model.h"

#include <algorithm>

#include "plan_model_internal.h"

namespace lorvane::plan {

using model::Append;
using model::Chosen;
using model::WarehouseSiteIndex;
using model::Whole;

PlanModel::PlanModel(const PlanScenario& scenario, const Demand& demand, Program kind,
                     const ModelWindows& windows, Losses losses)
    : scenario_(scenario),
      demand_(demand),
      kind_(kind),
      losses_(losses),
      windows_(windows),
      days_(static_cast<int>(demand.size())) {
  for (std::size_t i = 0; i < kSites.size(); ++i) holding_[i] = DailyHolding(scenario, i);
  // Entry t sums days 1 to t and entry 0 stays 0, so a span of days is the difference of two
  // entries: demands of 3, 5 and 2 give 0, 3, 8, 10, and days 2 to 3 are 10 - 3 = 7.
  total_cumulative_.assign(days_ + 1, 0);
  for (std::size_t k = 0; k < kShopCount; ++k) {
    shop_cumulative_[k].assign(days_ + 1, 0);
    for (int t = 1; t <= days_; ++t) {
      shop_cumulative_[k][t] = shop_cumulative_[k][t - 1] + demand_[t - 1][k];
      // Holds day t's demand alone, over the shops; the running sum has to wait until each shop
      // has been added.
      total_cumulative_[t] += demand_[t - 1][k];
    }
  }
  for (int t = 1; t <= days_; ++t) total_cumulative_[t] += total_cumulative_[t - 1];
  day_.resize(days_ + 1);
  AddColumns();
  AddLosses();
  AddUnderWay();
  AddBalances();
  AddSlots();
  AddLabels();
}

int PlanModel::ShopTravel(std::size_t k, std::size_t w) const {
  return scenario_.shop_links[k][w].travel_days;
}

int PlanModel::FactoryTravel(std::size_t w) const { return scenario_.factory_links[w].travel_days; }

int PlanModel::NearestShopTravel(std::size_t w) const {
  int nearest = ShopTravel(0, w);
  for (std::size_t k = 1; k < kShopCount; ++k) nearest = std::min(nearest, ShopTravel(k, w));
  return nearest;
}

double PlanModel::ShopDemand(std::size_t k, int first, int last) const {
  // Days outside the program count as no demand, so a span may run over either end; the lower
  // clamp also keeps first - 1 from going below 0.
  first = std::max(first, 1);
  last = std::min(last, days_);
  return first > last ? 0 : shop_cumulative_[k][last] - shop_cumulative_[k][first - 1];
}

double PlanModel::TotalDemand(int first, int last) const {
  first = std::max(first, 1);
  last = std::min(last, days_);
  // A span wholly past the end keeps its large `first`, so it has to yield 0 here before first - 1
  // indexes beyond the sums.
  return first > last ? 0 : total_cumulative_[last] - total_cumulative_[first - 1];
}

}  // namespace lorvane::plan
