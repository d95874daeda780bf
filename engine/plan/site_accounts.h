// A run's accounts site by site, worked out from its history as the day step
// books them: each shop's revenue and purchases (units are bought as they are
// sold), the shipment costs of the orders into each site and each site's
// holding. They add up, to the cent, to the run's accounts, so that the money
// one run left on the table against another can be shown where it was left.
#ifndef LORVANE_ENGINE_PLAN_SITE_ACCOUNTS_H_
#define LORVANE_ENGINE_PLAN_SITE_ACCOUNTS_H_

#include <array>
#include <span>

#include "chain_cells.h"
#include "currency.h"
#include "day_record.h"
#include "scenario_prices.h"

namespace lorvane::plan {

struct SiteAccounts {
  Currency revenue;
  Currency purchases;
  Currency ordering_costs;
  Currency holding_costs;

  Currency profit() const { return revenue - purchases - ordering_costs - holding_costs; }
  friend SiteAccounts operator+(const SiteAccounts& a, const SiteAccounts& b) {
    return {a.revenue + b.revenue, a.purchases + b.purchases, a.ordering_costs + b.ordering_costs,
            a.holding_costs + b.holding_costs};
  }
  friend SiteAccounts operator-(const SiteAccounts& a, const SiteAccounts& b) {
    return {a.revenue - b.revenue, a.purchases - b.purchases, a.ordering_costs - b.ordering_costs,
            a.holding_costs - b.holding_costs};
  }
  friend bool operator==(const SiteAccounts&, const SiteAccounts&) = default;
};

// What one run gave up against another, in profit: the revenue the other
// made beyond it, and what it spent beyond the other on each cost.
struct MoneyLeft {
  Currency revenue;
  Currency purchases;
  Currency ordering_costs;
  Currency holding_costs;

  Currency total() const { return revenue + purchases + ordering_costs + holding_costs; }
};

// What `run` left on the table against `better`.
MoneyLeft MoneyLeftOn(const SiteAccounts& run, const SiteAccounts& better);

// The accounts of each site of kSites over the days of `days` (day 0 first),
// weighed with `prices`. Raises the engine's arithmetic errors, as the day
// step would have.
std::array<SiteAccounts, kSites.size()> AccountsBySite(std::span<const DayRecord> days,
                                                       const ScenarioPrices& prices);

}  // namespace lorvane::plan

#endif  // LORVANE_ENGINE_PLAN_SITE_ACCOUNTS_H_
