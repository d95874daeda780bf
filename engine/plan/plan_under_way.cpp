// The shipments under way when the plan starts (from a day after the first):
// their arrival in the balances, their holding on the way, and their loss
// when an order to their site sent before they arrive replaces them.
#include <algorithm>

#include "plan_model.h"
#include "plan_model_internal.h"

namespace lorvane::plan {

using model::Append;
using model::Chosen;

// Days 1 to arrival - 1 at most, as the accounts book them at each day's end.
int PlanModel::UnderWayHeldDays(std::size_t site) const {
  const UnderWay& shipment = scenario_.under_way[site];
  if (shipment.units <= 0) return 0;
  return std::clamp(static_cast<int>(shipment.arrival) - 1, 0, days_);
}

// The holding of every shipment under way as if none were replaced, on a
// column fixed at 1 so that the programs' costs stay the plans' own; each
// day a shipment is no longer on its way takes its day back.
void PlanModel::AddUnderWay() {
  double holding = 0;
  for (std::size_t i = 0; i < kSites.size(); ++i) {
    holding +=
        holding_[i] * static_cast<double>(scenario_.under_way[i].units) * UnderWayHeldDays(i);
    AddReplaced(i);
  }
  if (holding > 0) Column(1, 1, holding, false);
}

// Whether the shipment under way to a site is replaced by each day it holds
// the slot: from the first order sent to the site on. The plan's program has
// it replaced by its orders only; the bound's, where an order from an empty
// warehouse may have no column, whenever it likes, but surely by an order.
void PlanModel::AddReplaced(std::size_t site) {
  const double units = static_cast<double>(scenario_.under_way[site].units);
  int before = -1;
  for (int t = 1; t <= UnderWayHeldDays(site); ++t) {
    const int replaced = Column(0, 1, -holding_[site] * units, false);
    replaced_[site].push_back(replaced);
    const LinearTerms orders = OrdersToSite(site, t);
    for (auto [order, factor] : orders) program_.AddRow({{replaced, 1}, {order, -1}}, 0, kInfinity);
    if (before >= 0) program_.AddRow({{replaced, 1}, {before, -1}}, 0, kInfinity);
    if (kind_ == Program::kPlan) {
      LinearTerms most = orders;
      for (auto& [order, factor] : most) factor = -1;
      most.push_back({replaced, 1});
      if (before >= 0) most.push_back({before, -1});
      program_.AddRow(most, -kInfinity, 0);
    }
    before = replaced;
  }
}

// The binary of every order to a site sent on day t.
LinearTerms PlanModel::OrdersToSite(std::size_t site, int t) const {
  if (site < kShopCount) return OrdersTo(site, t);
  LinearTerms orders;
  if (const int sent = day_[t].factory[site - kShopCount].sent; sent >= 0)
    orders.push_back({sent, 1});
  return orders;
}

// What arrives at a site on day t from what was under way at the start:
// added to the balance's side, its units lost taken from it.
double PlanModel::UnderWayArrival(std::size_t site, int t, LinearTerms& terms) const {
  const UnderWay& shipment = scenario_.under_way[site];
  if (shipment.units <= 0 || shipment.arrival != t) return 0;
  Append(terms, UnderWayLost(site));
  return static_cast<double>(shipment.units);
}

// The units lost of what was under way to `site`, or to every site.
LinearTerms PlanModel::UnderWayLost(std::optional<std::size_t> site) const {
  LinearTerms lost;
  for (std::size_t i = 0; i < kSites.size(); ++i) {
    if ((!site || *site == i) && !replaced_[i].empty())
      lost.push_back({replaced_[i].back(), static_cast<double>(scenario_.under_way[i].units)});
  }
  return lost;
}

// Unit-days the shipment under way to a site is held on its way in a
// solution: until the day an order replaces it, or it arrives.
int64_t PlanModel::UnderWayHeld(std::size_t site, const std::vector<double>& solution) const {
  int64_t held = scenario_.under_way[site].units * UnderWayHeldDays(site);
  for (int replaced : replaced_[site]) {
    if (Chosen(solution[replaced])) held -= scenario_.under_way[site].units;
  }
  return held;
}

}  // namespace lorvane::plan
