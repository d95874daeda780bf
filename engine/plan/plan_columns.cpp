// The program's columns (every shipment, sale and stock) and its rows of
// balances and shipment slots: the day step's rules that bind a plan. Apart
// from the losses and the labels, which only tighten or widen what these
// allow.
#include <algorithm>

#include "plan_model.h"
#include "plan_model_internal.h"

namespace lorvane::plan {

using model::Append;
using model::Chosen;
using model::WarehouseSiteIndex;
using model::Whole;

int PlanModel::Column(double lower, double upper, double cost, bool whole) {
  return program_.AddColumn(lower, upper, cost, whole);
}

int PlanModel::AddBinary(int day, double cost) {
  const int binary = Column(0, 1, cost, true);
  binaries_.push_back(binary);
  binary_days_.push_back(day);
  return binary;
}

PlanModel::Shipment PlanModel::AddShipment(int day, double cost, double cap, double unit_cost) {
  Shipment added;
  added.sent = AddBinary(day, cost);
  added.units = Column(0, cap, unit_cost, true);
  program_.AddRow({{added.units, 1}, {added.sent, -cap}}, -kInfinity, 0);
  // An order of nothing sends nothing and costs nothing.
  program_.AddRow({{added.units, 1}, {added.sent, -1}}, 0, kInfinity);
  return added;
}

// A shipment is in the program only if some unit of it can still be sold:
// it carries at most the demand left from the first day it can be sold.
void PlanModel::AddColumns() {
  const double margin = Euro(scenario_.sale_price) - Euro(scenario_.unit_cost);
  // No site can hold more than every unit that entered the chain so far: a
  // limit the rows imply, given to the stocks so that every column has one.
  double entered = 0;
  for (std::size_t i = 0; i < kSites.size(); ++i) entered += StartUnits(scenario_, i);
  for (int t = 1; t <= days_; ++t) {
    Day& day = day_[t];
    for (std::size_t w = 0; w < kWarehouseCount; ++w) {
      const int travel = FactoryTravel(w);
      const int arrival = t + travel - 1;
      const double cap = TotalDemand(arrival + NearestShopTravel(w) - 1, days_);
      if (arrival > days_ || cap < 1) continue;
      day.factory[w] = AddShipment(t, Euro(scenario_.factory_links[w].shipment_cost), cap,
                                   holding_[WarehouseSiteIndex(w)] * (travel - 1));
      entered += cap;
    }
    for (std::size_t k = 0; k < kShopCount; ++k) {
      for (std::size_t w = 0; w < kWarehouseCount; ++w) {
        const int travel = ShopTravel(k, w);
        const int arrival = t + travel - 1;
        const double cap = ShopDemand(k, arrival, days_);
        if (arrival > days_ || cap < 1) continue;
        day.shop[k][w] = AddShipment(t, Euro(scenario_.shop_links[k][w].shipment_cost), cap,
                                     holding_[k] * (travel - 1));
      }
      day.sales[k] = Column(0, demand_[t - 1][k], -margin, false);
    }
    for (std::size_t i = 0; i < kSites.size(); ++i)
      day.stock[i] = Column(0, entered, holding_[i], false);
  }
}

void PlanModel::AddBalances() {
  for (int t = 1; t <= days_; ++t) {
    const Day& day = day_[t];
    for (std::size_t i = 0; i < kSites.size(); ++i) {
      LinearTerms terms = {{day.stock[i], 1}};
      if (t > 1) terms.push_back({day_[t - 1].stock[i], -1});
      if (i < kShopCount) {
        for (std::size_t w = 0; w < kWarehouseCount; ++w) {
          const int sent = t - ShopTravel(i, w) + 1;
          if (sent >= 1 && day_[sent].shop[i][w].units >= 0) {
            terms.push_back({day_[sent].shop[i][w].units, -1});
          }
        }
        terms.push_back({day.sales[i], 1});
      } else {
        const std::size_t w = i - kShopCount;
        const int sent = t - FactoryTravel(w) + 1;
        if (sent >= 1 && day_[sent].factory[w].units >= 0) {
          terms.push_back({day_[sent].factory[w].units, -1});
        }
        for (std::size_t k = 0; k < kShopCount; ++k) {
          if (day.shop[k][w].units >= 0) terms.push_back({day.shop[k][w].units, 1});
          Append(terms, LostSent(k, w, t));
        }
      }
      const double supplied =
          (t == 1 ? scenario_.initial_stocks[i] : 0) + UnderWayArrival(i, t, terms);
      program_.AddRow(terms, supplied, supplied);
    }
  }
}

// One shipment slot per destination: a shipment sent on day s with travel T
// holds it from day s to day s + T - 2, and a new one on those days would
// replace it.
void PlanModel::AddSlots() {
  for (int d = 1; d <= days_; ++d) {
    for (std::size_t k = 0; k < kShopCount; ++k) {
      LinearTerms terms;
      for (std::size_t w = 0; w < kWarehouseCount; ++w) {
        for (int s = std::max(1, d - ShopTravel(k, w) + 2); s <= d; ++s) {
          if (day_[s].shop[k][w].sent >= 0) terms.push_back({day_[s].shop[k][w].sent, 1});
        }
        for (const Shipment& lost : LostOnTheirWay(k, w, d)) terms.push_back({lost.sent, 1});
        for (int sent : {day_[d].empty[k][w], day_[d].bare[k][w]}) {
          if (sent >= 0) terms.push_back({sent, 1});
        }
      }
      if (terms.size() > 1) program_.AddRow(terms, -kInfinity, 1);
    }
    for (std::size_t w = 0; w < kWarehouseCount; ++w) {
      LinearTerms terms;
      for (int s = std::max(1, d - FactoryTravel(w) + 2); s <= d; ++s) {
        if (day_[s].factory[w].sent >= 0) terms.push_back({day_[s].factory[w].sent, 1});
      }
      if (terms.size() > 1) program_.AddRow(terms, -kInfinity, 1);
    }
  }
}

}  // namespace lorvane::plan
