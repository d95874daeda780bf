#include "plan_model.h"

#include <algorithm>
#include <cmath>

namespace lorvane::plan {

namespace {

constexpr std::size_t WarehouseSiteIndex(std::size_t w) { return kShopCount + w; }

bool Chosen(double value) { return value > 0.5; }
int64_t Whole(double value) { return std::llround(value); }

void Append(LinearTerms& to, const LinearTerms& terms, double factor = 1) {
  for (auto [column, value] : terms) to.push_back({column, value * factor});
}

}  // namespace

PlanModel::PlanModel(const PlanScenario& scenario, const Demand& demand, Program kind,
                     const ModelWindows& windows, Losses losses)
    : scenario_(scenario),
      demand_(demand),
      kind_(kind),
      losses_(losses),
      windows_(windows),
      days_(static_cast<int>(demand.size())) {
  for (std::size_t i = 0; i < kSites.size(); ++i) holding_[i] = DailyHolding(scenario, i);
  total_cumulative_.assign(days_ + 1, 0);
  for (std::size_t k = 0; k < kShopCount; ++k) {
    shop_cumulative_[k].assign(days_ + 1, 0);
    for (int t = 1; t <= days_; ++t) {
      shop_cumulative_[k][t] = shop_cumulative_[k][t - 1] + demand_[t - 1][k];
      total_cumulative_[t] += demand_[t - 1][k];
    }
  }
  for (int t = 1; t <= days_; ++t) total_cumulative_[t] += total_cumulative_[t - 1];
  day_.resize(days_ + 1);
  AddColumns();
  AddLosses();
  AddBalances();
  AddSlots();
  AddLabels();
}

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
  added.whether = AddBinary(day, cost);
  added.units = Column(0, cap, unit_cost, true);
  program_.AddRow({{added.units, 1}, {added.whether, -cap}}, -kInfinity, 0);
  // An order of nothing sends nothing and costs nothing.
  program_.AddRow({{added.units, 1}, {added.whether, -1}}, 0, kInfinity);
  return added;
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
  first = std::max(first, 1);
  last = std::min(last, days_);
  return first > last ? 0 : shop_cumulative_[k][last] - shop_cumulative_[k][first - 1];
}

double PlanModel::TotalDemand(int first, int last) const {
  first = std::max(first, 1);
  last = std::min(last, days_);
  return first > last ? 0 : total_cumulative_[last] - total_cumulative_[first - 1];
}

// A shipment is in the program only if some unit of it can still be sold:
// it carries at most the demand left from the first day it can be sold.
void PlanModel::AddColumns() {
  const double margin = Euro(scenario_.sale_price) - Euro(scenario_.unit_cost);
  // No site can hold more than every unit that entered the chain so far: a
  // limit the rows imply, given to the stocks so that every column has one.
  double entered = 0;
  for (Quantity stock : scenario_.initial_stocks) entered += stock;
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

// Shipments that only get rid of a warehouse's initial stock, their units
// lost: a shipment to a shop that the shop's next order replaces before it
// arrives (a travel of 3 days at least), or that arrives after the last day,
// its units held on their way until then. The plan's program has those
// replaced by the shop's order of the next day, and those arriving after the
// last day with no order after them. The bound's has them all, each holding
// the shop's slot on its day, with one day of holding, the least any costs;
// with the losses exact, their units held on their way until an order
// replaces them, which may be any order (AddBareOrders). With the losses
// exact, an order from an empty warehouse may replace them too (an empty
// order: it sends nothing and costs nothing). And the bound's has units sent
// to a shop to stay there unsold until the end (parked), where the shop holds
// for less than the warehouse (elsewhere the warehouse keeps them for less):
// held at the shop's rate from the day they leave, their shipment free (it
// may be that of an order whose other units sell).
void PlanModel::AddLosses() {
  double lost_most = 0;
  for (std::size_t w = 0; w < kWarehouseCount; ++w) {
    if (scenario_.initial_stocks[WarehouseSiteIndex(w)] >= 1)
      lost_most += scenario_.initial_stocks[WarehouseSiteIndex(w)];
  }
  if (lost_most < 1) return;
  if (losses_ == Losses::kExact) AddEmptyOrders();
  for (std::size_t w = 0; w < kWarehouseCount; ++w) {
    const double initial = scenario_.initial_stocks[WarehouseSiteIndex(w)];
    if (initial < 1) continue;
    for (std::size_t k = 0; k < kShopCount; ++k) {
      const double cost = Euro(scenario_.shop_links[k][w].shipment_cost);
      for (int t = 1; t <= days_; ++t) {
        if (kind_ == Program::kBound && holding_[k] < holding_[WarehouseSiteIndex(w)]) {
          day_[t].parked[k][w] = Column(0, initial, holding_[k] * (days_ - t + 1), false);
        }
        const int days = LostDays(k, w, t);
        if (days == 0) continue;
        const double held = ExactBound() ? 0 : days;  // else on lost_on_the_way
        const Shipment lost = AddShipment(t, cost, initial, holding_[k] * held);
        day_[t].lost[k][w] = lost;
        day_[t].lost_days[k][w] = days;
        if (kind_ == Program::kPlan && ReplacedNextDay(k, w, t)) {
          LinearTerms replaced = Replacements(k, t + 1);
          replaced.push_back({lost.whether, -1});
          program_.AddRow(replaced, 0, kInfinity);
        }
      }
    }
  }
  if (!ExactBound()) return;
  AddBareOrders();
  for (std::size_t k = 0; k < kShopCount; ++k) AddLostOnTheWay(k, lost_most);
}

// Orders that the bound's program has no other column for (bare orders),
// which may replace a lost shipment too: those whose units can no longer be
// sold, at their shipment's cost.
void PlanModel::AddBareOrders() {
  for (int t = 1; t <= days_; ++t) {
    for (std::size_t k = 0; k < kShopCount; ++k) {
      for (std::size_t w = 0; w < kWarehouseCount; ++w) {
        if (day_[t].shop[k][w].whether >= 0) continue;
        day_[t].bare[k][w] = AddBinary(t, Euro(scenario_.shop_links[k][w].shipment_cost));
      }
    }
  }
}

// The days a lost shipment from w to shop k sent on day t holds the shop's
// slot, 0 where the program has none; in the plan's program also the days
// its units are held on their way.
int PlanModel::LostDays(std::size_t k, std::size_t w, int t) const {
  const bool too_late = t + ShopTravel(k, w) - 1 > days_;
  if (kind_ == Program::kBound) return ShopTravel(k, w) >= 3 || too_late ? 1 : 0;
  if (ReplacedNextDay(k, w, t)) return 1;
  return too_late ? days_ - t + 1 : 0;
}

// Whether the plan's program has the lost shipment from w to shop k sent on
// day t replaced by the shop's order of the next day.
bool PlanModel::ReplacedNextDay(std::size_t k, std::size_t w, int t) const {
  return ShopTravel(k, w) >= 3 && !Replacements(k, t + 1).empty();
}

// Orders from an empty warehouse, which send nothing and cost nothing but
// replace what was on its way to the shop (empty orders). The plan's program
// has them only where the warehouse is empty before the day's orders leave;
// the bound's wherever it ends the day empty (as it then was when the order
// left: the day's orders only take from it).
void PlanModel::AddEmptyOrders() {
  for (int t = 1; t <= days_; ++t) {
    for (std::size_t w = 0; w < kWarehouseCount; ++w) {
      const std::size_t site = WarehouseSiteIndex(w);
      LinearTerms held;  // the units at the warehouse then
      double initial = 0;
      if (kind_ == Program::kBound) {
        held.push_back({day_[t].stock[site], 1});
      } else if (t > 1) {
        held.push_back({day_[t - 1].stock[site], 1});
      } else {
        initial = scenario_.initial_stocks[site];
      }
      const int sent = t - FactoryTravel(w) + 1;
      if (kind_ == Program::kPlan && sent >= 1 && day_[sent].factory[w].units >= 0)
        held.push_back({day_[sent].factory[w].units, 1});
      if (initial >= 1) continue;
      double most = 0;
      for (auto [column, factor] : held) most += program_.column_upper[column];
      for (std::size_t k = 0; k < kShopCount; ++k) {
        const int empty = AddBinary(t, 0);
        day_[t].empty[k][w] = empty;
        LinearTerms row = held;
        row.push_back({empty, most});
        program_.AddRow(row, -kInfinity, most);
      }
    }
  }
}

// The whether of every order to shop k sent on day t that may replace a
// lost shipment: from a warehouse with stock, or empty.
LinearTerms PlanModel::Replacements(std::size_t k, int t) const {
  LinearTerms orders;
  if (t < 1 || t > days_) return orders;
  for (std::size_t w = 0; w < kWarehouseCount; ++w) {
    for (int whether : {day_[t].shop[k][w].whether, day_[t].empty[k][w]}) {
      if (whether >= 0) orders.push_back({whether, 1});
    }
  }
  return orders;
}

LinearTerms PlanModel::OrdersTo(std::size_t k, int t) const {
  LinearTerms orders = Replacements(k, t);
  if (t < 1 || t > days_) return orders;
  for (std::size_t w = 0; w < kWarehouseCount; ++w) {
    for (int whether : {day_[t].lost[k][w].whether, day_[t].bare[k][w]}) {
      if (whether >= 0) orders.push_back({whether, 1});
    }
  }
  return orders;
}

// The units lost on their way to shop k at the end of each day, held there:
// at least those sent that day, and those of the day before unless an order
// sent today replaced them. A lost shipment that would arrive by the last
// day is replaced before it arrives.
void PlanModel::AddLostOnTheWay(std::size_t k, double lost_most) {
  int before = -1;
  for (int t = 1; t <= days_; ++t) {
    LinearTerms sent;
    for (std::size_t w = 0; w < kWarehouseCount; ++w) {
      if (day_[t].lost[k][w].units >= 0) sent.push_back({day_[t].lost[k][w].units, -1});
    }
    if (sent.empty() && before < 0) continue;
    const int on_the_way = Column(0, lost_most, holding_[k], false);
    day_[t].lost_on_the_way[k] = on_the_way;
    if (!sent.empty()) {
      sent.push_back({on_the_way, 1});
      program_.AddRow(sent, 0, kInfinity);
    }
    if (before >= 0) {
      LinearTerms kept = {{on_the_way, 1}, {before, -1}};
      Append(kept, OrdersTo(k, t), lost_most);
      program_.AddRow(kept, 0, kInfinity);
    }
    before = on_the_way;
  }
  for (int t = 1; t <= days_; ++t) {
    for (std::size_t w = 0; w < kWarehouseCount; ++w) {
      const Shipment& lost = day_[t].lost[k][w];
      const int arrival = t + ShopTravel(k, w) - 1;
      if (lost.whether < 0 || arrival > days_) continue;
      LinearTerms replaced = {{lost.whether, -1}};
      for (int r = t + 1; r < arrival; ++r) Append(replaced, OrdersTo(k, r));
      program_.AddRow(replaced, 0, kInfinity);
    }
  }
}

// The lost shipments from w to shop k still holding its slot on day d.
std::vector<PlanModel::Shipment> PlanModel::LostOnTheirWay(std::size_t k, std::size_t w,
                                                           int d) const {
  std::vector<Shipment> on_their_way;
  for (int s = 1; s <= d; ++s) {
    if (day_[s].lost[k][w].whether >= 0 && s + day_[s].lost_days[k][w] > d)
      on_their_way.push_back(day_[s].lost[k][w]);
  }
  return on_their_way;
}

// The units of warehouse w's initial stock that are lost.
LinearTerms PlanModel::LostUnits(std::size_t w) const {
  LinearTerms terms;
  for (int t = 1; t <= days_; ++t) {
    for (std::size_t k = 0; k < kShopCount; ++k) Append(terms, LostSent(k, w, t));
  }
  return terms;
}

// The units lost or parked on their way from warehouse w to shop k on day t.
LinearTerms PlanModel::LostSent(std::size_t k, std::size_t w, int t) const {
  LinearTerms sent;
  for (int units : {day_[t].lost[k][w].units, day_[t].parked[k][w]}) {
    if (units >= 0) sent.push_back({units, 1});
  }
  return sent;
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
      const double initial = t == 1 ? scenario_.initial_stocks[i] : 0;
      program_.AddRow(terms, initial, initial);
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
          if (day_[s].shop[k][w].whether >= 0) terms.push_back({day_[s].shop[k][w].whether, 1});
        }
        for (const Shipment& lost : LostOnTheirWay(k, w, d)) terms.push_back({lost.whether, 1});
        for (int whether : {day_[d].empty[k][w], day_[d].bare[k][w]}) {
          if (whether >= 0) terms.push_back({whether, 1});
        }
      }
      if (terms.size() > 1) program_.AddRow(terms, -kInfinity, 1);
    }
    for (std::size_t w = 0; w < kWarehouseCount; ++w) {
      LinearTerms terms;
      for (int s = std::max(1, d - FactoryTravel(w) + 2); s <= d; ++s) {
        if (day_[s].factory[w].whether >= 0) terms.push_back({day_[s].factory[w].whether, 1});
      }
      if (terms.size() > 1) program_.AddRow(terms, -kInfinity, 1);
    }
  }
}

void PlanModel::AddLabels() {
  // Each shop: units sold labelled with their arrival (one a day at most).
  for (std::size_t k = 0; k < kShopCount; ++k) {
    std::vector<double> demand(days_ + 1, 0);
    std::vector<Supply> arrivals;
    for (int t = 1; t <= days_; ++t) {
      demand[t] = demand_[t - 1][k];
      Supply arrival{{}, {}, t};
      for (std::size_t w = 0; w < kWarehouseCount; ++w) {
        const int sent = t - ShopTravel(k, w) + 1;
        if (sent < 1 || day_[sent].shop[k][w].whether < 0) continue;
        arrival.whether.push_back({day_[sent].shop[k][w].whether, 1});
        arrival.units.push_back({day_[sent].shop[k][w].units, 1});
      }
      if (!arrival.units.empty()) arrivals.push_back(std::move(arrival));
    }
    const std::vector<LinearTerms> sold =
        Label(demand, arrivals, windows_.shop_days, scenario_.initial_stocks[k], {});
    for (int t = 1; t <= days_; ++t) {
      LinearTerms covered = sold[t];
      covered.push_back({day_[t].sales[k], -1});
      program_.AddRow(covered, 0, 0);
    }
  }
  // The chain: units sold labelled with their factory order, or as initial
  // stock, of which the units lost are not sold.
  std::vector<double> demand(days_ + 1, 0);
  std::vector<Supply> orders;
  for (int t = 1; t <= days_; ++t) {
    demand[t] = TotalDemand(t, t);
    for (std::size_t w = 0; w < kWarehouseCount; ++w) {
      const Shipment& order = day_[t].factory[w];
      if (order.whether < 0) continue;
      orders.push_back({{{order.whether, 1}},
                        {{order.units, 1}},
                        t + FactoryTravel(w) + NearestShopTravel(w) - 2});
    }
  }
  double initial = 0;
  for (Quantity stock : scenario_.initial_stocks) initial += stock;
  LinearTerms lost;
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
  Append(bound, supply.whether, -most);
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

Plan PlanModel::PlanOf(const std::vector<double>& solution) const {
  Plan plan(days_);
  for (int t = 1; t <= days_; ++t) {
    const Day& day = day_[t];
    DayOrders& orders = plan[t - 1];
    for (std::size_t w = 0; w < kWarehouseCount; ++w) {
      const Shipment& order = day.factory[w];
      if (order.whether >= 0 && Chosen(solution[order.whether])) {
        orders.orders[WarehouseSiteIndex(w)] = static_cast<Quantity>(Whole(solution[order.units]));
      }
    }
    for (std::size_t k = 0; k < kShopCount; ++k) {
      for (std::size_t w = 0; w < kWarehouseCount; ++w) {
        for (const Shipment& sent : {day.shop[k][w], day.lost[k][w]}) {
          if (sent.whether < 0 || !Chosen(solution[sent.whether])) continue;
          orders.orders[k] = static_cast<Quantity>(Whole(solution[sent.units]));
          orders.sources[k] = static_cast<Source>(w);
        }
        if (day.empty[k][w] >= 0 && Chosen(solution[day.empty[k][w]])) {
          orders.orders[k] = 1;  // of a warehouse that has none
          orders.sources[k] = static_cast<Source>(w);
        }
      }
    }
  }
  return plan;
}

std::vector<double> PlanModel::BinariesOf(std::span<const DayRecord> history) const {
  std::vector<double> chosen(binaries_.size(), 0);
  const int played = std::min(days_, static_cast<int>(history.size()) - 1);
  const auto dispatched = [&](std::size_t site, int t) {
    return t <= played && history[t].sites[site].dispatched > 0;
  };
  // Sent on day t with travel T, and no dispatch to the site before it arrives.
  const auto arrives = [&](std::size_t site, int t, int travel) {
    if (t + travel - 1 > days_) return false;
    for (int later = t + 1; later < t + travel - 1; ++later) {
      if (dispatched(site, later)) return false;
    }
    return true;
  };
  const auto choose = [&](int whether) { Choose(whether, chosen); };
  for (int t = 1; t <= played; ++t) {
    for (std::size_t i = 0; i < kSites.size(); ++i) {
      const SiteDay& site = history[t].sites[i];
      if (!dispatched(i, t) || site.in_transit <= 0) continue;
      if (i >= kShopCount) {
        const std::size_t w = i - kShopCount;
        if (arrives(i, t, FactoryTravel(w))) choose(day_[t].factory[w].whether);
        continue;
      }
      const auto w = static_cast<std::size_t>(site.warehouse);
      if (w < kWarehouseCount && arrives(i, t, ShopTravel(i, w)))
        choose(day_[t].shop[i][w].whether);
    }
  }
  return chosen;
}

std::vector<double> PlanModel::BinariesOf(const Plan& plan) const {
  std::vector<double> chosen(binaries_.size(), 0);
  const int days = std::min(days_, static_cast<int>(plan.size()));
  for (int t = 1; t <= days; ++t) {
    const DayOrders& orders = plan[t - 1];
    for (std::size_t k = 0; k < kShopCount; ++k) {
      const auto w = static_cast<std::size_t>(orders.sources[k]);
      if (orders.orders[k] > 0 && w < kWarehouseCount) Choose(day_[t].shop[k][w].whether, chosen);
    }
    for (std::size_t w = 0; w < kWarehouseCount; ++w) {
      if (orders.orders[WarehouseSiteIndex(w)] > 0) Choose(day_[t].factory[w].whether, chosen);
    }
  }
  return chosen;
}

std::optional<std::vector<double>> PlanModel::BinariesFrom(
    const PlanModel& other, const std::vector<double>& solution) const {
  std::vector<double> chosen(binaries_.size(), 0);
  bool typed = true;
  const auto take = [&](int theirs, int ours) {
    if (theirs < 0 || !Chosen(solution[theirs])) return;
    typed = typed && ours >= 0;
    Choose(ours, chosen);
  };
  for (int t = 1; t <= std::min(days_, other.days_); ++t) {
    const Day& theirs = other.day_[t];
    const Day& ours = day_[t];
    for (std::size_t w = 0; w < kWarehouseCount; ++w) {
      take(theirs.factory[w].whether, ours.factory[w].whether);
      for (std::size_t k = 0; k < kShopCount; ++k) {
        take(theirs.shop[k][w].whether, ours.shop[k][w].whether);
        take(theirs.lost[k][w].whether, ours.lost[k][w].whether);
        take(theirs.empty[k][w], ours.empty[k][w]);
        take(theirs.bare[k][w], ours.bare[k][w]);
      }
    }
  }
  if (!typed) return std::nullopt;
  return chosen;
}

ColumnValues PlanModel::BinaryValues(const std::vector<double>& chosen) const {
  ColumnValues values;
  for (std::size_t i = 0; i < chosen.size(); ++i) values.emplace_back(binaries_[i], chosen[i]);
  return values;
}

void PlanModel::Choose(int whether, std::vector<double>& chosen) const {
  if (whether < 0) return;
  const auto at = std::lower_bound(binaries_.begin(), binaries_.end(), whether);
  chosen[at - binaries_.begin()] = 1;
}

// Unit-days held at a site over the whole run: on hand and on the way.
int64_t PlanModel::HeldUnitDays(std::size_t site, const std::vector<double>& solution) const {
  int64_t held = 0;
  for (int t = 1; t <= days_; ++t) {
    held += Whole(solution[day_[t].stock[site]]);
    const auto add_sent = [&](int travel, const auto& shipment_of) {
      for (int s = std::max(1, t - travel + 2); s <= t; ++s) {
        const Shipment& shipment = shipment_of(day_[s]);
        if (shipment.units >= 0) held += Whole(solution[shipment.units]);
      }
    };
    if (site < kShopCount) {
      for (std::size_t w = 0; w < kWarehouseCount; ++w) {
        add_sent(ShopTravel(site, w), [&](const Day& day) { return day.shop[site][w]; });
      }
      for (std::size_t w = 0; w < kWarehouseCount; ++w) {
        for (const Shipment& lost : LostOnTheirWay(site, w, t)) held += Whole(solution[lost.units]);
      }
    } else {
      const std::size_t w = site - kShopCount;
      add_sent(FactoryTravel(w), [&](const Day& day) { return day.factory[w]; });
    }
  }
  return held;
}

Currency PlanModel::ProfitOf(const std::vector<double>& solution) const {
  __extension__ using Wide = __int128;  // the compiler's own 128-bit type
  const int64_t margin = scenario_.sale_price.count - scenario_.unit_cost.count;
  int64_t counts = 0;
  for (int t = 1; t <= days_; ++t) {
    const Day& day = day_[t];
    for (std::size_t k = 0; k < kShopCount; ++k) counts += margin * Whole(solution[day.sales[k]]);
    const auto pay = [&](const Shipment& shipment, Currency cost) {
      if (shipment.whether >= 0 && Chosen(solution[shipment.whether])) counts -= cost.count;
    };
    for (std::size_t w = 0; w < kWarehouseCount; ++w) {
      pay(day.factory[w], scenario_.factory_links[w].shipment_cost);
      for (std::size_t k = 0; k < kShopCount; ++k) {
        pay(day.shop[k][w], scenario_.shop_links[k][w].shipment_cost);
        pay(day.lost[k][w], scenario_.shop_links[k][w].shipment_cost);
      }
    }
  }
  // Holding: rate × unit cost ÷ days a year on each unit-day, in counts.
  const Wide per_year = Wide{scenario_.days_per_year} * kCurrencyScale;
  Wide holding = 0;
  for (std::size_t i = 0; i < kSites.size(); ++i) {
    holding += Wide{scenario_.holding_rates[i].count} * scenario_.unit_cost.count *
               HeldUnitDays(i, solution);
  }
  // To the nearest count, halves up (holding is never negative).
  const Wide rounded = (2 * holding + per_year) / (2 * per_year);
  return Currency{counts - static_cast<int64_t>(rounded)};
}

Currency PlanModel::RoundingTolerance() const {
  return Currency{(static_cast<int64_t>(kSites.size()) * days_ + 1) / 2 + 1};
}

}  // namespace lorvane::plan
