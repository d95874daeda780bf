#include "lot_sizing_plan.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "lot_sizing.h"

namespace lorvane::plan {

namespace {

// What is left of `demand` once `stock` has met the first of it.
std::vector<double> AfterStock(std::vector<double> demand, double stock) {
  for (double& day : demand) {
    const double met = std::min(day, stock);
    day -= met;
    stock -= met;
  }
  return demand;
}

SupplyLink LinkOf(const PlanLink& link) {
  return {static_cast<int>(link.travel_days), Euro(link.shipment_cost), {}, 0};
}

// A shop's order as sized: when it arrives, from which warehouse, how much.
struct ShopOrder {
  std::size_t shop = 0;
  Arrival arrival;
  int earliest = 0;  // the first day it may leave: its shop's previous order is in by then
};

// By warehouse, by day: what a unit that leaves it that day has cost in holding there.
using Waits = std::array<std::vector<double>, kWarehouseCount>;

// Each warehouse's units wait from the arrival of `plan`'s factory order
// they came with (or from the first day) until they leave.
Waits WaitsOf(const PlanScenario& scenario, const Plan& plan) {
  Waits waits;
  const int days = static_cast<int>(plan.size());
  for (std::size_t w = 0; w < kWarehouseCount; ++w) {
    const int travel = static_cast<int>(scenario.factory_links[w].travel_days);
    int arrived = 0;
    waits[w].assign(plan.size(), 0);
    for (int day = 0; day < days; ++day) {
      const int sent = day - travel + 1;
      if (sent >= 0 && plan[sent].orders[kShopCount + w] > 0) arrived = day;
      waits[w][day] = DailyHolding(scenario, kShopCount + w) * (day - arrived);
    }
  }
  return waits;
}

class Sizing {
 public:
  // Without `waits`, a shop's holding counts only what it adds over its
  // warehouse's; with them, its whole holding, and the units' waits. With
  // `factory`, its factory orders are kept, else the warehouses are sized.
  Sizing(const PlanScenario& scenario, const Demand& demand, Waits waits = {},
         const Plan* factory = nullptr)
      : scenario_(scenario),
        demand_(demand),
        plan_(demand.size()),
        waits_(std::move(waits)),
        factory_(factory) {}

  Plan Made() {
    std::vector<ShopOrder> orders;
    for (std::size_t k = 0; k < kShopCount; ++k) {
      const std::vector<ShopOrder> sized = SizeShop(k, 0, 0, {});
      orders.insert(orders.end(), sized.begin(), sized.end());
    }
    UseWarehouseStocks(orders);
    std::array<std::vector<double>, kWarehouseCount> dispatched;
    dispatched.fill(std::vector<double>(demand_.size(), 0));
    for (const ShopOrder& order : orders) {
      const int day = OrderDay(order);
      plan_[day].orders[order.shop] = Whole(order.arrival.units);
      plan_[day].sources[order.shop] = order.arrival.link;
      dispatched[order.arrival.link][day] += order.arrival.units;
    }
    for (std::size_t w = 0; w < kWarehouseCount; ++w) {
      if (factory_ != nullptr) {
        KeepFactoryOrders(w);
      } else {
        OrderFromFactory(w, dispatched[w]);
      }
    }
    return std::move(plan_);
  }

 private:
  static Quantity Whole(double units) { return static_cast<Quantity>(std::llround(units)); }

  double Holding(std::size_t site) const { return DailyHolding(scenario_, site); }
  // A unit a shop takes early leaves its warehouse's stock as early: what
  // holding it at the shop adds is the difference between their rates.
  double ShopHolding(std::size_t k) const {
    const double warehouse = std::min(Holding(kShopCount), Holding(kShopCount + 1));
    return std::max(Holding(k) - warehouse, 0.0);
  }
  double Margin() const { return Euro(scenario_.sale_price) - Euro(scenario_.unit_cost); }

  int OrderDay(const ShopOrder& order) const {
    return order.arrival.day -
           static_cast<int>(scenario_.shop_links[order.shop][order.arrival.link].travel_days) + 1;
  }

  // The first day an order sent to warehouse w's factory can be in.
  int FactoryArrival(std::size_t w) const {
    return static_cast<int>(scenario_.factory_links[w].travel_days) - 1;
  }

  // Shop k sized alone on the demand that its stock (what is under way to it
  // too) and `ordered` units leave, its first order leaving on day `first`
  // or later (once what is under way is in), and from an
  // `emptied` warehouse only once a factory order can be there.
  std::vector<ShopOrder> SizeShop(std::size_t k, double ordered, int first,
                                  const std::array<bool, kWarehouseCount>& emptied) const {
    first = std::max(first, FirstFreeDay(scenario_, k) - 1);
    std::vector<double> wanted(demand_.size());
    for (std::size_t t = 0; t < demand_.size(); ++t) wanted[t] = static_cast<double>(demand_[t][k]);
    std::vector<SupplyLink> links;
    for (std::size_t w = 0; w < kWarehouseCount; ++w) {
      links.push_back(LinkOf(scenario_.shop_links[k][w]));
      links.back().waiting = waits_[w];
      links.back().first_day = emptied[w] ? std::max(first, FactoryArrival(w)) : first;
    }
    const std::vector<double> left =
        AfterStock(std::move(wanted), StartUnits(scenario_, k) + ordered);
    const double holding = waits_[0].empty() ? ShopHolding(k) : Holding(k);
    std::vector<ShopOrder> orders;
    int earliest = first;
    for (const Arrival& arrival : PlanArrivals(left, links, {holding, Margin()})) {
      orders.push_back({k, arrival, earliest});
      earliest = arrival.day;
    }
    return orders;
  }

  // Gives `order` to a warehouse that still has enough of its initial stock,
  // the one it was sized for if it can, if any.
  bool FromInitialStock(ShopOrder& order, std::array<double, kWarehouseCount>& left) const {
    const int sized = order.arrival.link;
    for (int w : {sized, 1 - sized}) {
      ShopOrder from = order;
      from.arrival.link = w;
      if (left[w] < order.arrival.units || OrderDay(from) < order.earliest) continue;
      left[w] -= order.arrival.units;
      order = from;
      return true;
    }
    return false;
  }

  // The warehouses' initial stocks are there from the first day, before any
  // factory order can arrive: each early order, in the order they leave, goes
  // to a warehouse that still has enough of its own, so that neither stock is
  // left unused while the other runs out. An order that leaves before its
  // warehouse's factory order can be in, and finds too little, takes what is
  // left, and its shop is sized again after it.
  void UseWarehouseStocks(std::vector<ShopOrder>& orders) const {
    std::array<double, kWarehouseCount> left{};
    for (std::size_t w = 0; w < kWarehouseCount; ++w)
      left[w] = StartUnits(scenario_, kShopCount + w);
    SortFrom(0, orders);
    for (std::size_t i = 0; i < orders.size();) {
      ShopOrder& order = orders[i];
      const std::size_t w = order.arrival.link;
      if (FromInitialStock(order, left) || OrderDay(order) >= FactoryArrival(w)) {
        ++i;
        continue;
      }
      const std::size_t k = order.shop;
      double ordered = 0;
      for (std::size_t j = 0; j < i; ++j)
        ordered += orders[j].shop == k ? orders[j].arrival.units : 0;
      int first = order.earliest;
      if (left[w] >= 1) {
        order.arrival.units = std::floor(left[w]);
        left[w] -= order.arrival.units;
        ordered += order.arrival.units;
        first = order.arrival.day;
        ++i;
      } else {
        orders.erase(orders.begin() + static_cast<std::ptrdiff_t>(i));
      }
      // The shop's later orders, sized again.
      orders.erase(std::remove_if(orders.begin() + static_cast<std::ptrdiff_t>(i), orders.end(),
                                  [k](const ShopOrder& other) { return other.shop == k; }),
                   orders.end());
      const std::vector<ShopOrder> resized =
          SizeShop(k, ordered, first, {left[0] < 1, left[1] < 1});
      orders.insert(orders.end(), resized.begin(), resized.end());
      SortFrom(i, orders);
    }
  }

  // The orders from position `first` on, in the order they leave.
  void SortFrom(std::size_t first, std::vector<ShopOrder>& orders) const {
    std::stable_sort(orders.begin() + static_cast<std::ptrdiff_t>(first), orders.end(),
                     [this](const auto& a, const auto& b) { return OrderDay(a) < OrderDay(b); });
  }

  void OrderFromFactory(std::size_t w, const std::vector<double>& dispatched) {
    const std::size_t site = kShopCount + w;
    SupplyLink link = LinkOf(scenario_.factory_links[w]);
    link.first_day = FirstFreeDay(scenario_, site) - 1;
    const std::vector<double> left = AfterStock(dispatched, StartUnits(scenario_, site));
    for (const Arrival& arrival :
         PlanArrivals(left, std::span(&link, 1), {Holding(site), Margin()})) {
      plan_[arrival.day - link.travel_days + 1].orders[site] = Whole(arrival.units);
    }
  }

  void KeepFactoryOrders(std::size_t w) {
    const std::size_t site = kShopCount + w;
    for (std::size_t day = 0; day < plan_.size(); ++day)
      plan_[day].orders[site] = (*factory_)[day].orders[site];
  }

  const PlanScenario& scenario_;
  const Demand& demand_;
  Plan plan_;
  Waits waits_;
  const Plan* factory_;
};

}  // namespace

Plan LotSizingPlan(const PlanScenario& scenario, const Demand& demand) {
  return Sizing(scenario, demand).Made();
}

Plan CoordinatedPlan(const PlanScenario& scenario, const Demand& demand, const Plan& sized) {
  return Sizing(scenario, demand, WaitsOf(scenario, sized)).Made();
}

Plan ShopsSizedFor(const PlanScenario& scenario, const Demand& demand, const Plan& factory) {
  return Sizing(scenario, demand, WaitsOf(scenario, factory), &factory).Made();
}

}  // namespace lorvane::plan
