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

namespace lorvane {

namespace {

// The units a shop sold today when it sold out; unused for a shop that still
// has stock, which sold its whole demand.
using SoldOut = std::array<Quantity, kShopCount>;

bool DemandTypeIs(const CellStore& cells, std::string_view type) {
  return ReadText(cells, kParameters.demand_type) == type;
}

// A draw from 0 to the demand ceiling. A negative ceiling still draws, so
// that the sequence of later draws does not depend on it, but gives no
// demand.
Quantity DrawDemand(const CellStore& cells) {
  const Quantity most = ReadQuantity(cells, kParameters.demand_ceiling);
  const uint32_t bound = most < 0 ? 0 : static_cast<uint32_t>(int64_t{most} + 1);
  return static_cast<Quantity>(RandomBelow(bound));
}

// Sets every shop's demand by the demand type. A type that is none of the
// three leaves yesterday's demand in place.
void SetDemand(CellStore& cells, Host& host) {
  if (DemandTypeIs(cells, "casuali")) SeedFromClock(host.ReadClock());
  if (DemandTypeIs(cells, "variabili") || DemandTypeIs(cells, "casuali")) {
    for (const Shop& shop : kShops) WriteQuantity(cells, shop.demand, DrawDemand(cells));
  } else if (DemandTypeIs(cells, "fisse")) {
    for (const Shop& shop : kShops) CopyText(cells, kParameters.demand_ceiling, shop.demand);
  }
}

// Takes each shop's demand from its stock; demand beyond the stock is lost.
SoldOut SellAtShops(CellStore& cells) {
  SoldOut sold_out{};
  for (std::size_t k = 0; k < kShopCount; ++k) {
    const Cell stock = ShopSite(k).stock;
    const Quantity on_hand = ReadQuantity(cells, stock);
    WriteQuantity(cells, stock, QuantitySub(on_hand, ReadQuantity(cells, kShops[k].demand)));
    const Quantity remainder = ReadQuantity(cells, stock);
    if (remainder > 0) continue;
    sold_out[k] = QuantityAdd(ReadQuantity(cells, kShops[k].demand), remainder);
    WriteText(cells, stock, "0");
  }
  return sold_out;
}

// A shop with stock left sold its whole demand; one without sold what it had.
Quantity UnitsSold(const CellStore& cells, const SoldOut& sold_out, std::size_t k) {
  if (ReadQuantity(cells, ShopSite(k).stock) > 0) return ReadQuantity(cells, kShops[k].demand);
  return sold_out[k];
}

void TotalUnitsSold(CellStore& cells, const SoldOut& sold_out) {
  for (std::size_t k = 0; k < kShopCount; ++k) {
    const Quantity total = ReadQuantity(cells, kRun.units_sold);
    WriteQuantity(cells, kRun.units_sold, QuantityAdd(total, UnitsSold(cells, sold_out, k)));
  }
}

// Writes the money sum of `parts`, read in their order, into `total`.
template <std::size_t N>
void WriteTotal(CellStore& cells, Cell total, const std::array<Cell, N>& parts) {
  Currency sum;
  for (Cell part : parts) sum = sum + ReadMoney(cells, part);
  WriteMoney(cells, total, sum);
}

// Adds units sold × unit price to a running amount of each shop, then totals
// it. `amount` picks the shop's cell (revenue or purchase). The sum is taken
// on counts in real arithmetic, back to money to the nearest count.
void BookShopAmounts(CellStore& cells, const SoldOut& sold_out, Cell Shop::*amount, Cell unit_price,
                     Cell total) {
  std::array<Cell, kShopCount> amounts;
  for (std::size_t k = 0; k < kShopCount; ++k) {
    amounts[k] = kShops[k].*amount;
    const Currency booked = ReadMoney(cells, amounts[k]);
    const Currency price = ReadMoney(cells, unit_price);
    const double units = UnitsSold(cells, sold_out, k);
    const double scaled = RealAdd(RealMul(units, static_cast<double>(price.count)),
                                  static_cast<double>(booked.count));
    WriteMoney(cells, amounts[k], MoneyFromScaled(scaled));
  }
  WriteTotal(cells, total, amounts);
}

void BookRevenue(CellStore& cells, const SoldOut& sold_out) {
  BookShopAmounts(cells, sold_out, &Shop::revenue, kParameters.sale_price, kRun.revenue);
}

// Units are bought when they are sold at a shop; warehouses book no purchase.
void BookPurchases(CellStore& cells, const SoldOut& sold_out) {
  BookShopAmounts(cells, sold_out, &Shop::purchase, kParameters.unit_cost, kRun.purchases);
}

// The total of one kind of cost of every site, the sites read in `order`.
void TotalSiteCosts(CellStore& cells, Cell Site::*cost, std::span<const std::size_t, 6> order,
                    Cell total) {
  std::array<Cell, kSites.size()> parts;
  for (std::size_t i = 0; i < parts.size(); ++i) parts[i] = kSites[order[i]].*cost;
  WriteTotal(cells, total, parts);
}

// Adds a day's holding cost on the units on hand and in transit: a yearly
// rate on their purchase value spread over the days of a year. The product of
// two money counts stands kCurrencyScale times too high, so the old total is
// scaled up by as much before the sum and the sum scaled back after it.
void BookHoldingCost(CellStore& cells, const Site& at) {
  const Currency booked = ReadMoney(cells, at.holding_cost);
  const Currency rate = ReadMoney(cells, at.holding_rate);
  const Currency unit_cost = ReadMoney(cells, kParameters.unit_cost);
  const Quantity in_transit = ReadQuantity(cells, at.in_transit);
  const Quantity on_hand = ReadQuantity(cells, at.stock);
  const Quantity days_per_year = ReadQuantity(cells, kParameters.days_per_year);
  const double held = QuantityAdd(in_transit, on_hand);
  const double scale = static_cast<double>(kCurrencyScale);

  double a = RealMul(static_cast<double>(booked.count), scale);
  double b = RealMul(held, static_cast<double>(rate.count));
  b = RealMul(b, static_cast<double>(unit_cost.count));
  b = RealDiv(b, days_per_year);
  a = RealAdd(a, b);
  a = RealDiv(a, scale);
  WriteMoney(cells, at.holding_cost, MoneyFromScaled(a));
}

void BookHoldingCosts(CellStore& cells) {
  for (const Site& at : kSites) BookHoldingCost(cells, at);
}

// Recomputed from the four totals every day; never read back.
void WriteProfit(CellStore& cells) {
  const Currency revenue = ReadMoney(cells, kRun.revenue);
  const Currency purchases = ReadMoney(cells, kRun.purchases);
  const Currency ordering = ReadMoney(cells, kRun.ordering_costs);
  const Currency holding = ReadMoney(cells, kRun.holding_costs);
  WriteText(cells, kRun.profit, FormatProfit(revenue - purchases - ordering - holding));
}

}  // namespace

void BookSalesAndAccounts(CellStore& cells, Host& host) {
  SetDemand(cells, host);
  const SoldOut sold_out = SellAtShops(cells);
  TotalUnitsSold(cells, sold_out);
  BookRevenue(cells, sold_out);
  BookPurchases(cells, sold_out);
  TotalSiteCosts(cells, &Site::ordering_cost, kWarehousesFirst, kRun.ordering_costs);
  BookHoldingCosts(cells);
  TotalSiteCosts(cells, &Site::holding_cost, kShopsFirst, kRun.holding_costs);
  WriteProfit(cells);
}

}  // namespace lorvane
