#include "rule_starts.h"

#include <algorithm>
#include <cmath>

namespace lorvane::plan {

namespace {

// Standard deviations of the demand over an order's travel that a reorder
// point keeps in hand: a lost sale costs far more than a unit held.
constexpr double kSafetyFactor = 2.0;

struct DailyDemand {
  double mean = 0;
  double variance = 0;
};

// One shop's demand of a day: uniform from 0 to the ceiling when drawn.
DailyDemand ShopDemand(const StartFigures& figures) {
  const double ceiling = figures.ceiling;
  switch (figures.demand) {
    case StartDemand::kDrawn:
      return {ceiling / 2, ceiling * (ceiling + 2) / 12};
    case StartDemand::kFixed:
      return {ceiling, 0};
    case StartDemand::kNone:
      break;
  }
  return {};
}

// The demand over `days` days, with its margin.
double CoveredDemand(const DailyDemand& demand, double days) {
  return demand.mean * days + kSafetyFactor * std::sqrt(demand.variance * days);
}

// The economic order quantity, at most the demand of the whole horizon,
// which is all a site can ever sell; at least one unit.
double OrderQuantity(const StartFigures& figures, Currency shipment_cost, double daily_demand,
                     double daily_holding) {
  const double most = daily_demand * figures.horizon;
  const double economic =
      daily_holding > 0 ? std::sqrt(2 * Euro(shipment_cost) * daily_demand / daily_holding) : most;
  return std::max(1.0, std::min(most, economic));
}

Quantity LevelOf(double units) {
  if (!(units < kLargestLevel)) return kLargestLevel;
  return static_cast<Quantity>(std::max(0.0, std::ceil(units)));
}

ReorderLevels Levels(double reorder, double quantity) {
  ReorderLevels levels{LevelOf(reorder), LevelOf(LevelOf(reorder) + quantity)};
  if (levels.up_to == levels.reorder) --levels.reorder;
  return levels;
}

ShopRule ShopStart(const StartFigures& figures, std::size_t k, std::size_t w) {
  const PlanLink& link = figures.scenario.shop_links[k][w];
  const DailyDemand demand = ShopDemand(figures);
  // Days sold from the stock on hand before an order arrives.
  const double lead = link.travel_days - 1.0;
  const double quantity =
      OrderQuantity(figures, link.shipment_cost, demand.mean, DailyHolding(figures.scenario, k));
  return {Levels(CoveredDemand(demand, lead), quantity), static_cast<Source>(w)};
}

// The echelon's reorder point covers the demand of the warehouse's shops
// while the factory's goods travel and then go on to the farthest of them,
// plus the shops' average cycle stock, which the echelon position counts.
ReorderLevels WarehouseStart(const StartFigures& figures, std::size_t w, const OrderingRule& rule) {
  const DailyDemand shop = ShopDemand(figures);
  DailyDemand total;
  double longest_leg = 0;
  double cycle_stock = 0;
  for (std::size_t k = 0; k < kShopCount; ++k) {
    if (WarehouseIndex(rule.shops[k].from) != w) continue;
    total.mean += shop.mean;
    total.variance += shop.variance;
    longest_leg = std::max(longest_leg, figures.scenario.shop_links[k][w].travel_days - 1.0);
    const ReorderLevels& levels = rule.shops[k].levels;
    cycle_stock += (static_cast<double>(levels.up_to) - levels.reorder) / 2;
  }
  if (total.mean <= 0) return {};
  const PlanLink& link = figures.scenario.factory_links[w];
  const double lead = link.travel_days - 1.0 + longest_leg;
  const double quantity = OrderQuantity(figures, link.shipment_cost, total.mean,
                                        DailyHolding(figures.scenario, kShopCount + w));
  return Levels(CoveredDemand(total, lead) + cycle_stock, quantity);
}

// Bit k of `from_b` sends shop k to B; bit w of `never` keeps warehouse w
// from reordering.
OrderingRule Start(const StartFigures& figures, unsigned from_b, unsigned never) {
  OrderingRule rule;
  for (std::size_t k = 0; k < kShopCount; ++k) {
    rule.shops[k] = ShopStart(figures, k, (from_b >> k) & 1u);
  }
  for (std::size_t w = 0; w < kWarehouseCount; ++w) {
    if (((never >> w) & 1u) == 0) rule.warehouses[w] = WarehouseStart(figures, w, rule);
  }
  return rule;
}

}  // namespace

std::vector<OrderingRule> StartingRules(const StartFigures& figures) {
  std::vector<OrderingRule> starts;
  for (unsigned from_b = 0; from_b < (1u << kShopCount); ++from_b) {
    for (unsigned never = 0; never < (1u << kWarehouseCount); ++never) {
      const OrderingRule rule = Start(figures, from_b, never);
      if (std::find(starts.begin(), starts.end(), rule) == starts.end()) starts.push_back(rule);
    }
  }
  return starts;
}

}  // namespace lorvane::plan
