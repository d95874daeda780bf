#include "site_accounts.h"

#include "accounts.h"
#include "holding_cost.h"
#include "quantity_arith.h"

namespace lorvane {

namespace {

void AddDay(const DayRecord& day, const ScenarioPrices& prices,
            std::array<SiteAccounts, kSites.size()>& sites) {
  for (std::size_t i = 0; i < kSites.size(); ++i) {
    SiteAccounts& site = sites[i];
    const SiteDay& at = day.sites[i];
    if (i < kShopCount) {
      site.revenue = AddSalesAmount(site.revenue, day.shops[i].sold, prices.sale_price);
      site.purchases = AddSalesAmount(site.purchases, day.shops[i].sold, prices.unit_cost);
    }
    // An order to a warehouse with nothing in stock sends nothing and costs
    // nothing: a shipment left only if something is on its way.
    if (at.dispatched > 0 && at.in_transit > 0) {
      site.ordering_costs = site.ordering_costs +
                            prices.Into(i, static_cast<std::size_t>(at.warehouse)).shipment_cost;
    }
    site.holding_costs =
        AddDayOfHolding(site.holding_costs, QuantityAdd(at.in_transit, at.stock),
                        prices.holding_rates[i], prices.unit_cost, prices.days_per_year);
  }
}

}  // namespace

MoneyLeft MoneyLeftOn(const SiteAccounts& run, const SiteAccounts& better) {
  return {better.revenue - run.revenue, run.purchases - better.purchases,
          run.ordering_costs - better.ordering_costs, run.holding_costs - better.holding_costs};
}

std::array<SiteAccounts, kSites.size()> AccountsBySite(std::span<const DayRecord> days,
                                                       const ScenarioPrices& prices) {
  std::array<SiteAccounts, kSites.size()> sites{};
  for (const DayRecord& day : days) {
    if (day.day != 0) AddDay(day, prices, sites);  // a day 0 starts a run: nothing booked yet
  }
  return sites;
}

}  // namespace lorvane
