#include "lot_sizing.h"

#include <algorithm>
#include <limits>

namespace lorvane::plan {

namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();
constexpr int kStop = -1;  // no arrival after this one: the rest is lost

// Sums of the demand and of the demand times its day over any run of days.
class DemandSums {
 public:
  explicit DemandSums(std::span<const double> demand)
      : units_(demand.size() + 1, 0), unit_days_(demand.size() + 1, 0) {
    for (std::size_t d = 0; d < demand.size(); ++d) {
      units_[d + 1] = units_[d] + demand[d];
      unit_days_[d + 1] = unit_days_[d] + demand[d] * static_cast<double>(d);
    }
  }
  // From day `first` to day `last`, both included.
  double Units(int first, int last) const { return units_[last + 1] - units_[first]; }
  // The unit-days the demand of those days waits from `first` on.
  double Waiting(int first, int last) const {
    return unit_days_[last + 1] - unit_days_[first] - first * Units(first, last);
  }

 private:
  std::vector<double> units_;
  std::vector<double> unit_days_;
};

// For an arrival on day a by link l: the cheapest cost of the days from a
// to the end, the last day it covers and what comes next.
struct Step {
  double cost = kNever;
  int last = 0;
  int next_link = kStop;
};

class LotSizing {
 public:
  LotSizing(std::span<const double> demand, std::span<const SupplyLink> links,
            const LotCosts& costs)
      : days_(static_cast<int>(demand.size())),
        links_(links),
        costs_(costs),
        sums_(demand),
        steps_(demand.size() * links.size()) {
    for (int a = days_ - 1; a >= 0; --a) {
      for (int l = 0; l < static_cast<int>(links_.size()); ++l) At(a, l) = Best(a, l);
    }
  }

  std::vector<Arrival> Arrivals() const {
    std::vector<Arrival> arrivals;
    double least = costs_.lost * sums_.Units(0, days_ - 1);
    int day = 0;
    int link = kStop;
    for (int a = 0; a < days_; ++a) {
      for (int l = 0; l < static_cast<int>(links_.size()); ++l) {
        const double cost = costs_.lost * (a > 0 ? sums_.Units(0, a - 1) : 0) + At(a, l).cost;
        if (Leaves(a, l) && cost < least) {
          least = cost;
          day = a;
          link = l;
        }
      }
    }
    while (link != kStop) {
      const Step& step = At(day, link);
      arrivals.push_back({day, link, sums_.Units(day, step.last)});
      day = step.last + 1;
      link = step.next_link;
    }
    return arrivals;
  }

 private:
  int OrderDay(int arrival, int link) const { return arrival - links_[link].travel_days + 1; }
  bool Leaves(int arrival, int link) const {
    return OrderDay(arrival, link) >= std::max(links_[link].first_day, 0);
  }

  Step& At(int a, int l) { return steps_[a * links_.size() + l]; }
  const Step& At(int a, int l) const { return steps_[a * links_.size() + l]; }

  // Covering days a to b from an arrival on a by link l.
  double Cover(int a, int b, int l) const {
    const SupplyLink& link = links_[l];
    const double waiting = link.waiting.empty() ? 0 : link.waiting[OrderDay(a, l)];
    return link.order_cost + waiting * sums_.Units(a, b) +
           costs_.holding * ((link.travel_days - 1) * sums_.Units(a, b) + sums_.Waiting(a, b));
  }

  Step Best(int a, int l) const {
    Step best;
    if (!Leaves(a, l) || sums_.Units(a, a) <= 0) return best;  // an order of nothing
    for (int b = a; b < days_; ++b) {
      const double covered = Cover(a, b, l);
      Step step{covered + (b + 1 < days_ ? costs_.lost * sums_.Units(b + 1, days_ - 1) : 0), b,
                kStop};
      // The next order leaves once this arrival is in.
      for (int next = 0; b + 1 < days_ && next < static_cast<int>(links_.size()); ++next) {
        if (OrderDay(b + 1, next) < a) continue;
        const double cost = covered + At(b + 1, next).cost;
        if (cost < step.cost) step = {cost, b, next};
      }
      if (step.cost < best.cost) best = step;
    }
    return best;
  }

  int days_;
  std::span<const SupplyLink> links_;
  LotCosts costs_;
  DemandSums sums_;
  std::vector<Step> steps_;
};

}  // namespace

std::vector<Arrival> PlanArrivals(std::span<const double> demand, std::span<const SupplyLink> links,
                                  const LotCosts& costs) {
  if (demand.empty() || links.empty()) return {};
  return LotSizing(demand, links, costs).Arrivals();
}

}  // namespace lorvane::plan
