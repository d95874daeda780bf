// Reading the program's solutions and plans into each other: the plan a
// solution stands for, the binaries of a played run or a plan, the profit of
// a solution to the count. Apart from the building of the program, which it
// only reads.
#include <algorithm>

#include "plan_model.h"
#include "plan_model_internal.h"

namespace lorvane::plan {

using model::Append;
using model::Chosen;
using model::WarehouseSiteIndex;
using model::Whole;

// A negative column index means the program has no such column, so each is tested before it is
// read. Days count from 1 in the program, from 0 in the plan: day 1 fills plan[0].
Plan PlanModel::PlanOfSolution(const std::vector<double>& solution) const {
  Plan plan(days_);
  for (int t = 1; t <= days_; ++t) {
    const Day& day = day_[t];
    DayOrders& orders = plan[t - 1];
    for (std::size_t w = 0; w < kWarehouseCount; ++w) {
      const Shipment& order = day.factory[w];
      if (order.sent >= 0 && Chosen(solution[order.sent])) {
        orders.orders[WarehouseSiteIndex(w)] = static_cast<Quantity>(Whole(solution[order.units]));
      }
    }
    for (std::size_t k = 0; k < kShopCount; ++k) {
      for (std::size_t w = 0; w < kWarehouseCount; ++w) {
        for (const Shipment& sent : {day.shop[k][w], day.lost[k][w]}) {
          if (sent.sent < 0 || !Chosen(solution[sent.sent])) continue;
          orders.orders[k] = static_cast<Quantity>(Whole(solution[sent.units]));
          orders.sources[k] = static_cast<Source>(w);
        }
        // This binary has no units of its own, so a quantity of 1 stands for the order: enough for
        // BinariesOf, which takes anything above 0 as an order.
        if (day.empty[k][w] >= 0 && Chosen(solution[day.empty[k][w]])) {
          orders.orders[k] = 1;  // of a warehouse that has none
          orders.sources[k] = static_cast<Source>(w);
        }
      }
    }
  }
  return plan;
}

// The result has one entry per binary, in the order of binaries_, not one per column. Only
// shipments that arrive within the program's days are set; those replaced on the way or carrying
// nothing stay at 0.
std::vector<double> PlanModel::BinariesOf(std::span<const DayRecord> history) const {
  std::vector<double> chosen(binaries_.size(), 0);
  // history[0] comes before the first day played, so 11 records make 10 days. An empty history
  // gives -1, and the loop over days is skipped.
  const int played = std::min(days_, static_cast<int>(history.size()) - 1);
  const auto dispatched = [&](std::size_t site, int t) {
    return t <= played && history[t].sites[site].dispatched > 0;
  };
  // Sent on day t with travel T, and no dispatch to the site before it arrives.
  const auto arrives = [&](std::size_t site, int t, int travel) {
    // Arrival is on day t + travel - 1: of 30 days and a travel of 3, a shipment sent on day 28
    // arrives on day 30 and counts, one sent on day 29 does not.
    if (t + travel - 1 > days_) return false;
    // A dispatch on the arrival day itself replaces nothing, so only the days between are
    // searched: day 6 alone for a shipment sent on day 5 with a travel of 3.
    for (int later = t + 1; later < t + travel - 1; ++later) {
      if (dispatched(site, later)) return false;
    }
    return true;
  };
  const auto choose = [&](int sent) { Choose(sent, chosen); };
  for (int t = 1; t <= played; ++t) {
    for (std::size_t i = 0; i < kSites.size(); ++i) {
      const SiteDay& site = history[t].sites[i];
      if (!dispatched(i, t) || site.in_transit <= 0) continue;
      if (i >= kShopCount) {
        const std::size_t w = i - kShopCount;
        if (arrives(i, t, FactoryTravel(w))) choose(day_[t].factory[w].sent);
        continue;
      }
      const auto w = static_cast<std::size_t>(site.warehouse);
      if (w < kWarehouseCount && arrives(i, t, ShopTravel(i, w))) choose(day_[t].shop[i][w].sent);
    }
  }
  return chosen;
}

// Orders are taken at face value: neither stock nor arrival is checked here, and Choose passes
// over an order whose binary has no column.
std::vector<double> PlanModel::BinariesOf(const Plan& plan) const {
  std::vector<double> chosen(binaries_.size(), 0);
  const int days = std::min(days_, static_cast<int>(plan.size()));
  for (int t = 1; t <= days; ++t) {
    const DayOrders& orders = plan[t - 1];
    for (std::size_t k = 0; k < kShopCount; ++k) {
      const auto w = static_cast<std::size_t>(orders.sources[k]);
      if (orders.orders[k] > 0 && w < kWarehouseCount) Choose(day_[t].shop[k][w].sent, chosen);
    }
    for (std::size_t w = 0; w < kWarehouseCount; ++w) {
      if (orders.orders[WarehouseSiteIndex(w)] > 0) Choose(day_[t].factory[w].sent, chosen);
    }
  }
  return chosen;
}

// Choices are matched by day, site and kind of order, since the same order may sit in different
// columns of the two programs. Days past the shorter program are not looked at. One chosen order
// without a column here voids the whole result.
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
      take(theirs.factory[w].sent, ours.factory[w].sent);
      for (std::size_t k = 0; k < kShopCount; ++k) {
        take(theirs.shop[k][w].sent, ours.shop[k][w].sent);
        take(theirs.lost[k][w].sent, ours.lost[k][w].sent);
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

void PlanModel::Choose(int sent, std::vector<double>& chosen) const {
  if (sent < 0) return;
  // The search needs binaries_ in ascending order and `sent` among them. With binaries_ of 3, 7
  // and 12, column 7 sets chosen[1].
  const auto at = std::lower_bound(binaries_.begin(), binaries_.end(), sent);
  chosen[at - binaries_.begin()] = 1;
}

// Unit-days held at a site over the whole run: on hand and on the way, what
// was under way at the start included.
int64_t PlanModel::HeldUnitDays(std::size_t site, const std::vector<double>& solution) const {
  int64_t held = UnderWayHeld(site, solution);
  for (int t = 1; t <= days_; ++t) {
    held += Whole(solution[day_[t].stock[site]]);
    const auto add_sent = [&](int travel, const auto& shipment_of) {
      // A shipment sent on day s is on its way at the end of days s to s + travel - 2. On day 5
      // with a travel of 3, those sent on days 4 and 5 count, while day 3's has arrived and is in
      // the stock. A travel of 1 leaves the range empty.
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
      // The cost is per shipment, whatever its units, and a lost one pays it too; an order from an
      // empty warehouse pays nothing.
      if (shipment.sent >= 0 && Chosen(solution[shipment.sent])) counts -= cost.count;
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
  // Summed undivided over all sites, so that rounding happens once, and in 128 bits, as the
  // products may outgrow 64. A holding of 10 over a per_year of 4 is 2.5, and (20 + 4) / 8 gives
  // 3.
  Wide holding = 0;
  for (std::size_t i = 0; i < kSites.size(); ++i) {
    holding += Wide{scenario_.holding_rates[i].count} * scenario_.unit_cost.count *
               HeldUnitDays(i, solution);
  }
  // To the nearest count, halves up (holding is never negative).
  const Wide rounded = (2 * holding + per_year) / (2 * per_year);
  return Currency{counts - static_cast<int64_t>(rounded)};
}

// Half a count for each site and day, the most that rounding to the nearest count can shift one
// amount, rounded up, plus one count. Six sites over 5 days give 15 + 1 = 16.
Currency PlanModel::RoundingTolerance() const {
  return Currency{(static_cast<int64_t>(kSites.size()) * days_ + 1) / 2 + 1};
}

}  // namespace lorvane::plan
