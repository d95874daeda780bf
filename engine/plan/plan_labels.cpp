// The labels that tighten the relaxation (the facility-location view of lot
// sizing): apart because they add no rule of the day step, only rows that
// every best plan of the relaxation already meets.
#include <algorithm>

#include "plan_model.h"
#include "plan_model_internal.h"

namespace lorvane::plan {

using model::Append;
using model::Chosen;
using model::WarehouseSiteIndex;
using model::Whole;

void PlanModel::AddLabels() {
  // Each shop: units sold labelled with their arrival (one a day at most),
  // or as initial stock, what was under way to it at the start included.
  for (std::size_t k = 0; k < kShopCount; ++k) {
    std::vector<double> demand(days_ + 1, 0);
    std::vector<Supply> arrivals;
    for (int t = 1; t <= days_; ++t) {
      demand[t] = demand_[t - 1][k];
      Supply arrival{{}, {}, t};
      for (std::size_t w = 0; w < kWarehouseCount; ++w) {
        const int sent = t - ShopTravel(k, w) + 1;
        if (sent < 1 || day_[sent].shop[k][w].sent < 0) continue;
        arrival.present.push_back({day_[sent].shop[k][w].sent, 1});
        arrival.units.push_back({day_[sent].shop[k][w].units, 1});
      }
      if (!arrival.units.empty()) arrivals.push_back(std::move(arrival));
    }
    const std::vector<LinearTerms> sold =
        Label(demand, arrivals, windows_.shop_days, StartUnits(scenario_, k), UnderWayLost(k));
    for (int t = 1; t <= days_; ++t) {
      LinearTerms covered = sold[t];
      covered.push_back({day_[t].sales[k], -1});
      program_.AddRow(covered, 0, 0);
    }
  }
  // The chain: units sold labelled with their factory order, or as initial
  // stock (what was under way at the start too), of which the units lost are
  // not sold.
  std::vector<double> demand(days_ + 1, 0);
  std::vector<Supply> orders;
  for (int t = 1; t <= days_; ++t) {
    demand[t] = TotalDemand(t, t);
    for (std::size_t w = 0; w < kWarehouseCount; ++w) {
      const Shipment& order = day_[t].factory[w];
      if (order.sent < 0) continue;
      orders.push_back(
          {{{order.sent, 1}}, {{order.units, 1}}, t + FactoryTravel(w) + NearestShopTravel(w) - 2});
    }
  }
  double initial = 0;
  for (std::size_t i = 0; i < kSites.size(); ++i) initial += StartUnits(scenario_, i);
  LinearTerms lost = UnderWayLost(std::nullopt);
  for (std::size_t w = 0; w < kWarehouseCount; ++w) Append(lost, LostUnits(w));
  const std::vector<LinearTerms> sold = Label(demand, orders, windows_.factory_days, initial, lost);
  for (int t = 1; t <= days_; ++t) {
    LinearTerms covered = sold[t];
    for (std::size_t k = 0; k < kShopCount; ++k) covered.push_back({day_[t].sales[k], -1});
    program_.AddRow(covered, 0, 0);
  }
}

// A label of units of `supply`: at most `most`, and none without the supply.
int PlanModel::SupplyLabel(const Supply& supply, double most) {
  const int label = Column(0, most, 0, false);
  LinearTerms bound = {{label, 1}};
  Append(bound, supply.present, -most);
  program_.AddRow(bound, -kInfinity, 0);
  return label;
}

// Labels every unit of each supply with the day it is sold: within `window`
// days of the supply's first sale day one by one, each at most the day's
// demand and only if the supply is there; later ones pooled, sold only once
// the window is over. Units of the initial stock, less `initial_lost`, are
// labelled freely. Returns the units labelled sold on each day.
std::vector<LinearTerms> PlanModel::Label(const std::vector<double>& demand,
                                          const std::vector<Supply>& supplies, int window,
                                          double initial, const LinearTerms& initial_lost) {
  std::vector<double> demand_after(days_ + 2, 0);
  for (int t = days_; t >= 1; --t) demand_after[t] = demand_after[t + 1] + demand[t];
  std::vector<LinearTerms> sold(days_ + 1);
  LinearTerms from_initial = initial_lost;
  for (int t = 1; t <= days_; ++t) {
    if (demand[t] == 0) continue;
    const int label = Column(0, demand[t], 0, false);
    from_initial.push_back({label, 1});
    sold[t].push_back({label, 1});
  }
  program_.AddRow(from_initial, -kInfinity, initial);
  std::vector<LinearTerms> pooled(days_ + 1);  // by the first day they may be sold
  for (const Supply& supply : supplies) {
    LinearTerms labelled;
    Append(labelled, supply.units, -1);
    const int last = std::min(days_, supply.first_sale + window - 1);
    for (int t = supply.first_sale; t <= last; ++t) {
      if (demand[t] == 0) continue;
      const int label = SupplyLabel(supply, demand[t]);
      labelled.push_back({label, 1});
      sold[t].push_back({label, 1});
    }
    const int later = supply.first_sale + window;
    if (later <= days_ && demand_after[later] > 0) {
      const int rest = SupplyLabel(supply, demand_after[later]);
      labelled.push_back({rest, 1});
      pooled[later].push_back({rest, 1});
    }
    program_.AddRow(labelled, 0, 0);
  }
  // The pooled units not yet sold at the end of each day: never below 0,
  // none at the end, so never more than the demand still to come. Units
  // pooled on a day may sell that day.
  int unsold = -1;
  for (int t = 1; t <= days_; ++t) {
    LinearTerms change = pooled[t];
    if (change.empty() && unsold < 0) continue;
    if (demand[t] > 0) {
      const int late = Column(0, demand[t], 0, false);
      sold[t].push_back({late, 1});
      change.push_back({late, -1});
    }
    const int now = Column(0, demand_after[t + 1], 0, false);
    LinearTerms balance = {{now, 1}};
    if (unsold >= 0) balance.push_back({unsold, -1});
    Append(balance, change, -1);
    program_.AddRow(balance, 0, 0);
    unsold = now;
  }
  return sold;
}

}  // namespace lorvane::plan
