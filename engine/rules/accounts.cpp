#include "accounts.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "cell_values.h"
#include "chain_cells.h"
#include "numbers.h"
#include "quantity_arith.h"
#include "random.h"
#include "real_arith.h"
#include "run_recording.h"

namespace lorvane {

namespace {

// A draw from 0 to `ceiling`. A negative ceiling still draws, so that the
// sequence of later draws does not depend on it, but gives no demand.
Quantity DrawDemand(Quantity ceiling) {
  const uint32_t bound = ceiling < 0 ? 0 : static_cast<uint32_t>(int64_t{ceiling} + 1);
  return static_cast<Quantity>(RandomBelow(bound));
}

// Sets every shop's demand by the demand type. A type that is none of the
// three leaves yesterday's demand in place.
void SetDemand(CellStore& cells, Host& host) {
  const std::string_view type = ReadText(cells, kParameters.demand_type);
  if (type == "casuali") {
    const uint64_t reading = host.ReadClock();
    if (RunRecording* recording = host.Recording()) recording->ClockRead(reading);
    SeedFromClock(reading);
  }
  if (type == "variabili" || type == "casuali") {
    ParsedOnce scenario(cells);
    for (const Shop& shop : kShops) {
      WriteQuantity(cells, shop.demand, DrawDemand(scenario.Whole(kParameters.demand_ceiling)));
    }
  } else if (type == "fisse") {
    const std::string ceiling(ReadText(cells, kParameters.demand_ceiling));
    for (const Shop& shop : kShops) WriteText(cells, shop.demand, ceiling);
  }
}

// Takes each shop's demand from its stock; demand beyond the stock is lost: a
// shop that sold out sold what it had, and is left with "0".
void SellAtShops(CellStore& cells, std::span<ShopDay, kShopCount> shops) {
  for (std::size_t k = 0; k < kShopCount; ++k) {
    ShopDay& shop = shops[k];
    const Cell stock = ShopSite(k).stock;
    const Quantity on_hand = ReadQuantity(cells, stock);
    shop.demand = ReadQuantity(cells, kShops[k].demand);
    const Quantity remainder = QuantitySub(on_hand, shop.demand);
    WriteQuantity(cells, stock, remainder);
    if (remainder > 0) {
      shop.sold = shop.demand;
      continue;
    }
    shop.sold = QuantityAdd(shop.demand, remainder);
    shop.ran_out = true;
    WriteText(cells, stock, "0");
  }
}

void TotalUnitsSold(CellStore& cells, std::span<const ShopDay, kShopCount> shops) {
  Quantity total = ReadQuantity(cells, kRun.units_sold);
  for (const ShopDay& shop : shops) {
    total = QuantityAdd(total, shop.sold);
    WriteQuantity(cells, kRun.units_sold, total);
  }
}

// Adds units sold × unit price to a running amount of each shop, then writes
// their total and returns it. `amount` picks the shop's cell (revenue or
// purchase). The sum is taken on counts in real arithmetic, back to money to
// the nearest count.
Currency BookShopAmounts(CellStore& cells, ParsedOnce& scenario,
                         std::span<const ShopDay, kShopCount> shops, Cell Shop::*amount,
                         Cell unit_price, Cell total) {
  Currency sum;
  for (std::size_t k = 0; k < kShopCount; ++k) {
    const Cell cell = kShops[k].*amount;
    const Currency booked = ReadMoney(cells, cell);
    const double scaled =
        RealAdd(RealMul(shops[k].sold, static_cast<double>(scenario.Money(unit_price).count)),
                static_cast<double>(booked.count));
    const Currency now = MoneyFromScaled(scaled);
    WriteMoney(cells, cell, now);
    sum = sum + now;
  }
  WriteMoney(cells, total, sum);
  return sum;
}

// Totals the ordering costs of every site, read warehouses first.
Currency TotalOrderingCosts(CellStore& cells) {
  Currency sum;
  for (std::size_t i : kWarehousesFirst) sum = sum + ReadMoney(cells, kSites[i].ordering_cost);
  WriteMoney(cells, kRun.ordering_costs, sum);
  return sum;
}

// Adds a day's holding cost on the units on hand and in transit: a yearly
// rate on their purchase value spread over the days of a year. The product of
// two money counts stands kCurrencyScale times too high, so the old total is
// scaled up by as much before the sum and the sum scaled back after it.
// The units it reads are those the site ends the day with; `day` notes them.
Currency BookHoldingCost(CellStore& cells, ParsedOnce& scenario, const Site& at, SiteDay& day) {
  const Currency booked = ReadMoney(cells, at.holding_cost);
  const Currency rate = ReadMoney(cells, at.holding_rate);
  const Currency price = scenario.Money(kParameters.unit_cost);
  day.in_transit = ReadQuantity(cells, at.in_transit);
  day.stock = ReadQuantity(cells, at.stock);
  const Quantity days = scenario.Whole(kParameters.days_per_year);
  const double held = QuantityAdd(day.in_transit, day.stock);
  const double scale = static_cast<double>(kCurrencyScale);

  double a = RealMul(static_cast<double>(booked.count), scale);
  double b = RealMul(held, static_cast<double>(rate.count));
  b = RealMul(b, static_cast<double>(price.count));
  b = RealDiv(b, days);
  a = RealAdd(a, b);
  a = RealDiv(a, scale);
  const Currency now = MoneyFromScaled(a);
  WriteMoney(cells, at.holding_cost, now);
  return now;
}

Currency BookHoldingCosts(CellStore& cells, ParsedOnce& scenario, DayRecord& record) {
  Currency sum;
  for (std::size_t i = 0; i < kSites.size(); ++i) {
    sum = sum + BookHoldingCost(cells, scenario, kSites[i], record.sites[i]);
  }
  WriteMoney(cells, kRun.holding_costs, sum);
  return sum;
}

}  // namespace

void BookSalesAndAccounts(CellStore& cells, Host& host, DayRecord& record) {
  SetDemand(cells, host);
  SellAtShops(cells, record.shops);
  TotalUnitsSold(cells, record.shops);
  ParsedOnce scenario(cells);  // the prices and the days of a year
  // Units are bought when they are sold at a shop; warehouses book no purchase.
  record.revenue = BookShopAmounts(cells, scenario, record.shops, &Shop::revenue,
                                   kParameters.sale_price, kRun.revenue);
  record.purchases = BookShopAmounts(cells, scenario, record.shops, &Shop::purchase,
                                     kParameters.unit_cost, kRun.purchases);
  record.ordering_costs = TotalOrderingCosts(cells);
  record.holding_costs = BookHoldingCosts(cells, scenario, record);
  // Recomputed from the four totals every day; never read back.
  record.profit = record.revenue - record.purchases - record.ordering_costs - record.holding_costs;
  WriteText(cells, kRun.profit, FormatProfit(record.profit));
}

}  // namespace lorvane
