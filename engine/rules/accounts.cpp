#include "accounts.h"

#include <array>

#include "cell_values.h"
#include "chain_cells.h"
#include "holding_cost.h"
#include "numbers.h"
#include "quantity_arith.h"
#include "real_arith.h"

namespace lorvane {

namespace {

// The sum of `amounts`, raising "Integer overflow" when it leaves the range.
template <std::size_t N>
Currency Total(const std::array<Currency, N>& amounts) {
  Currency sum;
  for (Currency amount : amounts) sum = sum + amount;
  return sum;
}

// Takes each shop's demand from its stock; demand beyond the stock is lost: a
// shop that sold out sold what it had, and is left with "0".
void SellAtShops(CellStore& cells, std::array<Sales, kShopCount>& sales) {
  for (std::size_t k = 0; k < kShopCount; ++k) {
    Sales& shop = sales[k];
    const Cell stock = ShopSite(k).stock;
    const Quantity on_hand = ReadQuantity(cells, stock);
    const Quantity demand = ReadQuantity(cells, kShops[k].demand);
    const Quantity remainder = QuantitySub(on_hand, demand);
    WriteQuantity(cells, stock, remainder);
    if (remainder > 0) {
      shop.sold = demand;
      continue;
    }
    shop.sold = QuantityAdd(demand, remainder);
    shop.ran_out = true;
    WriteText(cells, stock, "0");
  }
}

void TotalUnitsSold(CellStore& cells, const std::array<Sales, kShopCount>& sales) {
  Quantity total = ReadQuantity(cells, kRun.units_sold);
  for (const Sales& shop : sales) {
    total = QuantityAdd(total, shop.sold);
    WriteQuantity(cells, kRun.units_sold, total);
  }
}

// Adds units sold × unit price to a running amount of each shop, then writes
// their total and returns it. `amount` picks the shop's cell (revenue or
// purchase).
Currency BookShopAmounts(CellStore& cells, ParsedOnce& scenario,
                         const std::array<Sales, kShopCount>& sales, Cell Shop::*amount,
                         Cell unit_price, Cell total) {
  std::array<Currency, kShopCount> amounts;
  for (std::size_t k = 0; k < kShopCount; ++k) {
    const Cell cell = kShops[k].*amount;
    amounts[k] = AddSalesAmount(ReadMoney(cells, cell), sales[k].sold, scenario.Money(unit_price));
    WriteMoney(cells, cell, amounts[k]);
  }
  const Currency sum = Total(amounts);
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

// Adds a day's holding cost on the units on hand and in transit, those the
// site ends the day with.
Currency BookHoldingCost(CellStore& cells, ParsedOnce& scenario, const Site& at) {
  const Currency booked = ReadMoney(cells, at.holding_cost);
  const Currency rate = ReadMoney(cells, at.holding_rate);
  const Currency price = scenario.Money(kParameters.unit_cost);
  const Quantity in_transit = ReadQuantity(cells, at.in_transit);
  const Quantity stock = ReadQuantity(cells, at.stock);
  const Quantity days = scenario.Whole(kParameters.days_per_year);
  const Currency now = AddDayOfHolding(booked, QuantityAdd(in_transit, stock), rate, price, days);
  WriteMoney(cells, at.holding_cost, now);
  return now;
}

Currency BookHoldingCosts(CellStore& cells, ParsedOnce& scenario) {
  std::array<Currency, kSites.size()> costs;
  for (std::size_t i = 0; i < kSites.size(); ++i) {
    costs[i] = BookHoldingCost(cells, scenario, kSites[i]);
  }
  const Currency sum = Total(costs);
  WriteMoney(cells, kRun.holding_costs, sum);
  return sum;
}

}  // namespace

Currency AddSalesAmount(Currency booked, Quantity sold, Currency unit_price) {
  return MoneyFromScaled(RealAdd(RealMul(sold, static_cast<double>(unit_price.count)),
                                 static_cast<double>(booked.count)));
}

void BookSalesAndAccounts(CellStore& cells, DemandSource& demand, Quantity day,
                          std::array<Sales, kShopCount>& sales) {
  demand.SetDemand(cells, day);
  SellAtShops(cells, sales);
  TotalUnitsSold(cells, sales);
  ParsedOnce scenario(cells);  // the prices and the days of a year
  // Units are bought when they are sold at a shop; warehouses book no purchase.
  const Currency revenue =
      BookShopAmounts(cells, scenario, sales, &Shop::revenue, kParameters.sale_price, kRun.revenue);
  const Currency purchases = BookShopAmounts(cells, scenario, sales, &Shop::purchase,
                                             kParameters.unit_cost, kRun.purchases);
  const Currency ordering_costs = TotalOrderingCosts(cells);
  const Currency holding_costs = BookHoldingCosts(cells, scenario);
  // Recomputed from the four totals every day; never read back.
  WriteText(cells, kRun.profit, FormatProfit(revenue - purchases - ordering_costs - holding_costs));
}

}  // namespace lorvane
