// Lot sizing of one site by dynamic programming: on which days supplies
// arrive, by which link, and how much each brings, so that the demand is met
// at the least cost of orders, holding and sales lost. The classic
// single-site problem, solved exactly for the site alone: each arrival covers
// the demand of the days up to the next one; the next order may leave only
// once the one before has arrived (a site has one shipment on its way at a
// time); what cannot arrive in time is lost.
#ifndef LORVANE_ENGINE_PLAN_LOT_SIZING_H_
#define LORVANE_ENGINE_PLAN_LOT_SIZING_H_

#include <span>
#include <vector>

namespace lorvane::plan {

// A way to supply the site: an order sent on day d arrives on day
// d + travel_days - 1, for `order_cost` euro; each of its units has cost
// `waiting[d]` euro before it left (none when empty). No order leaves before
// `first_day`.
struct SupplyLink {
  int travel_days = 2;
  double order_cost = 0;
  std::vector<double> waiting;
  int first_day = 0;
};

// In euro: holding a unit a day (on its way too), and each unit of demand
// not met.
struct LotCosts {
  double holding = 0;
  double lost = 0;
};

struct Arrival {
  int day = 0;   // the arrival's day, 0 for the first day
  int link = 0;  // the index of its link
  double units = 0;
};

// The cheapest arrivals for `demand` (day 0 first), by day.
std::vector<Arrival> PlanArrivals(std::span<const double> demand, std::span<const SupplyLink> links,
                                  const LotCosts& costs);

}  // namespace lorvane::plan

#endif  // LORVANE_ENGINE_PLAN_LOT_SIZING_H_
