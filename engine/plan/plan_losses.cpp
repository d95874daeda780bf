// The shipments that only get rid of a warehouse's initial stock (lost,
// parked, empty and bare orders): apart because they are the subtle part of
// the program, which the plan's and the bound's programs, and the losses
// simple or exact, each have differently.
#include "plan_model.h"
#include "plan_model_internal.h"

namespace lorvane::plan {

using model::Append;
using model::Chosen;
using model::WarehouseSiteIndex;
using model::Whole;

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
    if (StartUnits(scenario_, WarehouseSiteIndex(w)) >= 1)
      lost_most += StartUnits(scenario_, WarehouseSiteIndex(w));
  }
  if (lost_most < 1) return;
  if (losses_ == Losses::kExact) AddEmptyOrders();
  for (std::size_t w = 0; w < kWarehouseCount; ++w) {
    const double initial = StartUnits(scenario_, WarehouseSiteIndex(w));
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
          replaced.push_back({lost.sent, -1});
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
        if (day_[t].shop[k][w].sent >= 0) continue;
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
      } else {
        if (t > 1) held.push_back({day_[t - 1].stock[site], 1});
        initial = (t == 1 ? scenario_.initial_stocks[site] : 0) + UnderWayArrival(site, t, held);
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

// The binary of every order to shop k sent on day t that may replace a
// lost shipment: from a warehouse with stock, or empty.
LinearTerms PlanModel::Replacements(std::size_t k, int t) const {
  LinearTerms orders;
  if (t < 1 || t > days_) return orders;
  for (std::size_t w = 0; w < kWarehouseCount; ++w) {
    for (int sent : {day_[t].shop[k][w].sent, day_[t].empty[k][w]}) {
      if (sent >= 0) orders.push_back({sent, 1});
    }
  }
  return orders;
}

LinearTerms PlanModel::OrdersTo(std::size_t k, int t) const {
  LinearTerms orders = Replacements(k, t);
  if (t < 1 || t > days_) return orders;
  for (std::size_t w = 0; w < kWarehouseCount; ++w) {
    for (int sent : {day_[t].lost[k][w].sent, day_[t].bare[k][w]}) {
      if (sent >= 0) orders.push_back({sent, 1});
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
      if (lost.sent < 0 || arrival > days_) continue;
      LinearTerms replaced = {{lost.sent, -1}};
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
    if (day_[s].lost[k][w].sent >= 0 && s + day_[s].lost_days[k][w] > d)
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

}  // namespace lorvane::plan
