// Lot sizing of one site: the arrivals chosen cost no more than any other
// way of supplying the same demand, found by trying them all on small random
// cases, some with costs of waiting before an order leaves or links that
// open late.
#include "lot_sizing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <vector>

namespace lorvane::plan {
namespace {

struct Case {
  std::vector<double> demand;
  std::vector<SupplyLink> links;
  LotCosts costs;
};

double Units(const Case& c, int first, int last) {
  double units = 0;
  for (int d = first; d <= last; ++d) units += c.demand[d];
  return units;
}

// The cost of arrivals that each cover the days up to the next, the last up
// to `last`; what comes before the first and after `last` is lost.
double CostOf(const Case& c, const std::vector<std::pair<int, int>>& arrivals, int last) {
  const int days = static_cast<int>(c.demand.size());
  if (arrivals.empty()) return c.costs.lost * Units(c, 0, days - 1);
  double cost =
      c.costs.lost * (Units(c, 0, arrivals.front().first - 1) + Units(c, last + 1, days - 1));
  for (std::size_t i = 0; i < arrivals.size(); ++i) {
    const auto [day, link] = arrivals[i];
    const int until = i + 1 < arrivals.size() ? arrivals[i + 1].first - 1 : last;
    const SupplyLink& by = c.links[link];
    cost += by.order_cost;
    const double waiting = by.waiting.empty() ? 0 : by.waiting[day - by.travel_days + 1];
    for (int d = day; d <= until; ++d)
      cost += c.demand[d] * (waiting + c.costs.holding * (by.travel_days - 1 + d - day));
  }
  return cost;
}

bool Allowed(const Case& c, const std::vector<std::pair<int, int>>& arrivals) {
  int in = 0;  // the day the previous shipment is in
  for (const auto& [day, link] : arrivals) {
    const int sent = day - c.links[link].travel_days + 1;
    if (sent < in || sent < c.links[link].first_day || c.demand[day] <= 0) return false;
    in = day;
  }
  return true;
}

// Every set of arrival days, every link for each, every last day covered.
double Cheapest(const Case& c) {
  const int days = static_cast<int>(c.demand.size());
  const int link_count = static_cast<int>(c.links.size());
  double cheapest = CostOf(c, {}, -1);
  for (int set = 1; set < (1 << days); ++set) {
    std::vector<int> chosen_days;
    for (int d = 0; d < days; ++d) {
      if (set & (1 << d)) chosen_days.push_back(d);
    }
    int ways = 1;
    for (std::size_t i = 0; i < chosen_days.size(); ++i) ways *= link_count;
    for (int way = 0; way < ways; ++way) {
      std::vector<std::pair<int, int>> arrivals;
      for (int i = 0, rest = way; i < static_cast<int>(chosen_days.size()); ++i, rest /= link_count)
        arrivals.emplace_back(chosen_days[i], rest % link_count);
      if (!Allowed(c, arrivals)) continue;
      for (int last = arrivals.back().first; last < days; ++last)
        cheapest = std::min(cheapest, CostOf(c, arrivals, last));
    }
  }
  return cheapest;
}

double CostOfPlanned(const Case& c, const std::vector<Arrival>& planned) {
  std::vector<std::pair<int, int>> arrivals;
  for (const Arrival& arrival : planned) arrivals.emplace_back(arrival.day, arrival.link);
  if (arrivals.empty()) return CostOf(c, {}, -1);
  // The last arrival's units say how far it covers.
  int last = arrivals.back().first;
  while (Units(c, arrivals.back().first, last) < planned.back().units - 1e-9) ++last;
  EXPECT_TRUE(Allowed(c, arrivals));
  for (std::size_t i = 0; i + 1 < planned.size(); ++i)
    EXPECT_DOUBLE_EQ(planned[i].units, Units(c, planned[i].day, planned[i + 1].day - 1));
  return CostOf(c, arrivals, last);
}

TEST(LotSizingTest, NoOtherArrivalsCostLess) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> units(0, 6);
  std::uniform_int_distribution<int> travel(1, 4);
  std::uniform_real_distribution<double> money(0, 20);
  for (int trial = 0; trial < 150; ++trial) {
    Case c;
    c.demand.resize(4 + trial % 6);
    for (double& day : c.demand) day = units(random);
    for (int l = 0; l < 1 + trial % 2; ++l) {
      c.links.push_back({travel(random), money(random), {}, 0});
      // Every third case, units that have waited before they leave; every
      // fifth, a link that opens late.
      if (trial % 3 == 0) {
        for (std::size_t d = 0; d < c.demand.size(); ++d)
          c.links.back().waiting.push_back(money(random) / 10);
      }
      if (trial % 5 == 0) c.links.back().first_day = travel(random) - 1;
    }
    c.costs = {money(random) / 10, money(random)};
    SCOPED_TRACE(trial);
    EXPECT_NEAR(CostOfPlanned(c, PlanArrivals(c.demand, c.links, c.costs)), Cheapest(c), 1e-9);
  }
}

TEST(LotSizingTest, AHandWorkedCase) {
  // Two days of 10 units from day 2 on, a link of 2 days for 5 euro, holding
  // 1 euro a unit a day, 3 euro a unit lost. One order on day 1 arriving on
  // day 2 for both days: 5 + 10·1 + 10·(1 + 1) = 35; two orders: 5 + 10 + 5
  // + 10 = 30, the second leaving on day 2 as the first arrives. Day 1's 4
  // units cannot arrive in time: 12 lost.
  const std::vector<double> demand = {4, 10, 10};
  const std::vector<SupplyLink> links = {{2, 5, {}, 0}};
  const std::vector<Arrival> arrivals = PlanArrivals(demand, links, {1, 3});
  ASSERT_EQ(arrivals.size(), 2u);
  EXPECT_EQ(arrivals[0].day, 1);
  EXPECT_EQ(arrivals[0].units, 10);
  EXPECT_EQ(arrivals[1].day, 2);
  EXPECT_EQ(arrivals[1].units, 10);
}

}  // namespace
}  // namespace lorvane::plan
