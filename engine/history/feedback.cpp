// Each rule reads the days played (a day 0 left out) and adds what it finds;
// the findings are then ranked by the money at stake.
#include "feedback.h"

#include <algorithm>
#include <functional>
#include <limits>

#include "error.h"
#include "holding_cost.h"
#include "quantity_arith.h"
#include "real_arith.h"

namespace lorvane {

namespace {

// What the rules weigh.
struct FeedbackInput {
  std::span<const DayRecord> played;
  const ScenarioPrices& prices;
  std::span<const DayRecord> compared;  // the days played by a second plan; empty for none
};

std::span<const DayRecord> DaysPlayed(std::span<const DayRecord> days) {
  if (!days.empty() && days.front().day == 0) return days.subspan(1);
  return days;
}

// `units` at `price` each, to the nearest count.
Currency Times(double units, Currency price) {
  return MoneyFromScaled(RealMul(units, static_cast<double>(price.count)));
}

// Adds the greatest by `key` (the first of equals) of what `find` finds at
// each of the places 0 to `places` − 1.
template <typename Find, typename Key>
void AddTheMost(std::size_t places, Find find, Key key, std::vector<Finding>& findings) {
  std::vector<Finding> found;
  for (std::size_t i = 0; i < places; ++i) {
    if (std::optional<Finding> finding = find(i)) found.push_back(*finding);
  }
  const auto most = std::ranges::max_element(found, {}, key);
  if (most != found.end()) findings.push_back(*most);
}

std::optional<Finding> SoldOutAt(const FeedbackInput& in, std::size_t k) {
  SoldOutFigures figures;
  for (const DayRecord& day : in.played) {
    const ShopDay& shop = day.shops[k];
    figures.days += shop.ran_out ? 1 : 0;
    figures.lost_units += std::max<int64_t>(0, int64_t{shop.demand} - shop.sold);
  }
  if (figures.lost_units == 0) return std::nullopt;
  const Currency lost_revenue =
      Times(static_cast<double>(figures.lost_units), in.prices.sale_price);
  return Finding{FeedbackRule::SoldOut, k, std::nullopt, lost_revenue, figures};
}

// The shop that sold out on the most days, of those that lost a sale.
void SoldOutRule(const FeedbackInput& in, std::vector<Finding>& findings) {
  AddTheMost(
      kShopCount, [&in](std::size_t k) { return SoldOutAt(in, k); },
      [](const Finding& f) { return std::pair(std::get<SoldOutFigures>(f.figures).days, f.money); },
      findings);
}

// A warehouse holds its stock long when it keeps more on average than its
// reference quantity, about twice what orders of that quantity would keep, or
// keeps any while it sends nothing on.
std::optional<Finding> HeldStockAt(const FeedbackInput& in, std::size_t w) {
  const ScenarioPrices& prices = in.prices;
  const std::size_t site = kShopCount + w;
  int64_t stock_total = 0;
  int64_t sent = 0;
  Currency holding;
  for (const DayRecord& day : in.played) {
    const SiteDay& at = day.sites[site];
    stock_total += at.stock;
    for (std::size_t k = 0; k < kShopCount; ++k) {
      const SiteDay& shop = day.sites[k];
      if (shop.dispatched > 0 && shop.warehouse == static_cast<int>(w)) sent += shop.dispatched;
    }
    holding = AddDayOfHolding(holding, QuantityAdd(at.stock, at.in_transit),
                              prices.holding_rates[site], prices.unit_cost, prices.days_per_year);
  }
  HeldStockFigures figures;
  figures.average_stock = static_cast<double>(stock_total) / static_cast<double>(in.played.size());
  figures.reference_quantity = prices.from_factory[w].reference_quantity;
  if (sent > 0) figures.days_held = static_cast<double>(stock_total) / static_cast<double>(sent);
  const bool held_long =
      sent > 0 ? figures.average_stock > figures.reference_quantity : figures.average_stock > 0;
  if (!held_long) return std::nullopt;
  return Finding{FeedbackRule::LongHeldStock, site, std::nullopt, holding, figures};
}

// The warehouse whose stock waited longest, one that sent nothing first.
void HeldStockRule(const FeedbackInput& in, std::vector<Finding>& findings) {
  AddTheMost(
      kWarehouseCount, [&in](std::size_t w) { return HeldStockAt(in, w); },
      [](const Finding& f) {
        const auto& days = std::get<HeldStockFigures>(f.figures).days_held;
        return std::pair(days.value_or(std::numeric_limits<double>::infinity()), f.money);
      },
      findings);
}

// The orders on the link into kSites[site] (from warehouse `source` for a
// shop) against its reference quantity: orders under half of it cost the
// shipments that orders of the reference quantity would have spared; orders
// over twice it keep about half the excess in stock for the whole run.
std::optional<Finding> OrdersOn(const FeedbackInput& in, std::size_t site,
                                std::optional<std::size_t> source) {
  const ScenarioPrices& prices = in.prices;
  const LinkPrices& link = prices.Into(site, source.value_or(0));
  OrderFigures figures;
  figures.reference_quantity = link.reference_quantity;
  for (const DayRecord& day : in.played) {
    const SiteDay& at = day.sites[site];
    if (at.dispatched <= 0 || (source && at.warehouse != static_cast<int>(*source))) continue;
    ++figures.orders;
    figures.units += at.dispatched;
  }
  const int64_t economic = figures.reference_quantity;
  if (figures.orders == 0 || economic <= 0) return std::nullopt;
  const double played = static_cast<double>(in.played.size());
  const double units = static_cast<double>(figures.units);
  figures.average_order = units / figures.orders;
  figures.days_between = played / figures.orders;
  figures.economic_days_between = static_cast<double>(economic) * played / units;
  figures.economic_orders = (figures.units + economic - 1) / economic;

  if (figures.average_order * 2 < static_cast<double>(economic)) {
    const int64_t extra = figures.orders - figures.economic_orders;
    if (extra <= 0) return std::nullopt;
    return Finding{FeedbackRule::FrequentOrders, site, source,
                   Times(static_cast<double>(extra), link.shipment_cost), figures};
  }
  if (figures.average_order > 2.0 * static_cast<double>(economic)) {
    const Currency unit_day =
        DailyHoldingCost(prices.holding_rates[site], prices.unit_cost,
                         Currency{int64_t{prices.days_per_year} * kCurrencyScale});
    const double extra_stock = (figures.average_order - static_cast<double>(economic)) / 2;
    return Finding{FeedbackRule::LargeOrders, site, source,
                   Times(RealMul(extra_stock, played), unit_day), figures};
  }
  return std::nullopt;
}

// Every supply link: into each shop from A and from B, then into each
// warehouse from the factory.
void OrderRules(const FeedbackInput& in, std::vector<Finding>& findings) {
  for (std::size_t site = 0; site < kSites.size(); ++site) {
    for (std::size_t w = 0; w < kWarehouseCount; ++w) {
      const bool shop = site < kShopCount;
      if (!shop && w > 0) break;
      if (auto finding = OrdersOn(in, site, shop ? std::optional(w) : std::nullopt)) {
        findings.push_back(*finding);
      }
    }
  }
}

// Against a second plan of the same days: what it made more, found at the
// site where the run left the most of it, with how each supplied it.
void BestPlanRule(const FeedbackInput& in, std::vector<Finding>& findings) {
  if (in.compared.size() != in.played.size()) return;
  const Currency more = in.compared.back().profit - in.played.back().profit;
  if (more.count <= 0) return;
  const auto run = AccountsBySite(in.played, in.prices);
  const auto compared = AccountsBySite(in.compared, in.prices);
  std::size_t most = 0;
  for (std::size_t i = 1; i < kSites.size(); ++i) {
    if (MoneyLeftOn(run[i], compared[i]).total().count >
        MoneyLeftOn(run[most], compared[most]).total().count) {
      most = i;
    }
  }
  findings.push_back({FeedbackRule::BestPlanGap, most, std::nullopt, more,
                      BestPlanFigures{MoneyLeftOn(run[most], compared[most]),
                                      SupplyOf(in.played, most), SupplyOf(in.compared, most)}});
}

using Rule = void (*)(const FeedbackInput&, std::vector<Finding>&);

// The rules in turn.
constexpr Rule kRules[] = {SoldOutRule, HeldStockRule, OrderRules, BestPlanRule};

}  // namespace

SupplyFigures SupplyOf(std::span<const DayRecord> played, std::size_t site) {
  SupplyFigures supply;
  for (const DayRecord& day : played) {
    if (day.sites[site].dispatched <= 0) continue;
    ++supply.orders;
    supply.units += day.sites[site].dispatched;
  }
  if (supply.orders > 0) {
    supply.days_between = static_cast<double>(played.size()) / supply.orders;
    supply.average_order = static_cast<double>(supply.units) / supply.orders;
  }
  return supply;
}

std::vector<Finding> FindFeedback(std::span<const DayRecord> days, const ScenarioPrices& prices,
                                  std::span<const DayRecord> compared) {
  const FeedbackInput in{DaysPlayed(days), prices, DaysPlayed(compared)};
  std::vector<Finding> findings;
  if (in.played.empty()) return findings;
  for (Rule rule : kRules) {
    std::vector<Finding> found;
    try {
      rule(in, found);
    } catch (const Error&) {
      continue;
    }
    findings.insert(findings.end(), found.begin(), found.end());
  }
  std::ranges::stable_sort(findings, std::greater{}, &Finding::money);
  if (findings.size() > kMostFindings) findings.resize(kMostFindings);
  return findings;
}

}  // namespace lorvane
