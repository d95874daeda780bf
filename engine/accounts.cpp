#include "accounts.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "cell_values.h"
#include "chain_cells.h"
#include "numbers.h"
#include "quantity_arith.h"
#include "random.h"
#include "real_arith.h"

namespace lorvane {

namespace {

constexpr Window kMain = Window::MenuGEN;
constexpr Window kScenario = Window::Dati;

// The units a shop sold today when it sold out; unused for a shop that still
// has stock, which sold its whole demand.
using SoldOut = std::array<Quantity, 4>;

bool DemandTypeIs(const CellStore& cells, std::string_view type) {
  return cells.GetText(kScenario, "TipoVendite") == type;
}

// A draw from 0 to venditemax. A negative maximum still draws, so that the
// sequence of later draws does not depend on it, but gives no demand.
Quantity DrawDemand(const CellStore& cells) {
  const Quantity most = ReadQuantity(cells, kScenario, "venditemax");
  const uint32_t bound = most < 0 ? 0 : static_cast<uint32_t>(int64_t{most} + 1);
  return static_cast<Quantity>(RandomBelow(bound));
}

// Sets every shop's demand by the demand type. A type that is none of the
// three leaves yesterday's demand in place.
void SetDemand(CellStore& cells, Host& host) {
  if (DemandTypeIs(cells, "casuali")) SeedFromClock(host.ReadClock());
  if (DemandTypeIs(cells, "variabili") || DemandTypeIs(cells, "casuali")) {
    for (const Shop& shop : kShops) WriteQuantity(cells, kMain, shop.demand, DrawDemand(cells));
  } else if (DemandTypeIs(cells, "fisse")) {
    for (const Shop& shop : kShops) CopyText(cells, kScenario, "venditemax", kMain, shop.demand);
  }
}

// Takes each shop's demand from its stock; demand beyond the stock is lost.
SoldOut SellAtShops(CellStore& cells) {
  SoldOut sold_out{};
  for (std::size_t k = 0; k < kShops.size(); ++k) {
    const Destination& shop = kDestinations[k];
    const Quantity on_hand = ReadQuantity(cells, kMain, shop.on_hand);
    WriteQuantity(cells, kMain, shop.on_hand,
                  QuantitySub(on_hand, ReadQuantity(cells, kMain, kShops[k].demand)));
    const Quantity remainder = ReadQuantity(cells, kMain, shop.on_hand);
    if (remainder > 0) continue;
    sold_out[k] = QuantityAdd(ReadQuantity(cells, kMain, kShops[k].demand), remainder);
    cells.SetText(kMain, shop.on_hand, "0");
  }
  return sold_out;
}

// A shop with stock left sold its whole demand; one without sold what it had.
Quantity UnitsSold(const CellStore& cells, const SoldOut& sold_out, std::size_t k) {
  if (ReadQuantity(cells, kMain, kDestinations[k].on_hand) > 0) {
    return ReadQuantity(cells, kMain, kShops[k].demand);
  }
  return sold_out[k];
}

void TotalUnitsSold(CellStore& cells, const SoldOut& sold_out) {
  for (std::size_t k = 0; k < kShops.size(); ++k) {
    const Quantity total = ReadQuantity(cells, kMain, "Ven_TN");
    WriteQuantity(cells, kMain, "Ven_TN", QuantityAdd(total, UnitsSold(cells, sold_out, k)));
  }
}

// Writes the money sum of the named main-window cells, read in the given
// order, into `total`.
template <std::size_t N>
void WriteTotal(CellStore& cells, std::string_view total,
                const std::array<std::string_view, N>& parts) {
  Currency sum;
  for (std::string_view part : parts) sum = sum + ReadMoney(cells, kMain, part);
  WriteMoney(cells, kMain, total, sum);
}

// Adds units sold × unit price to a running amount of each shop, then totals
// it. `amount` picks the shop's cell (revenue or purchase). The sum is taken
// on counts in real arithmetic, back to money to the nearest count.
void BookShopAmounts(CellStore& cells, const SoldOut& sold_out, std::string_view Shop::*amount,
                     std::string_view unit_price, std::string_view total) {
  std::array<std::string_view, 4> amounts;
  for (std::size_t k = 0; k < kShops.size(); ++k) {
    amounts[k] = kShops[k].*amount;
    const Currency booked = ReadMoney(cells, kMain, amounts[k]);
    const Currency price = ReadMoney(cells, kScenario, unit_price);
    const double units = UnitsSold(cells, sold_out, k);
    const double scaled = RealAdd(RealMul(units, static_cast<double>(price.count)),
                                  static_cast<double>(booked.count));
    WriteMoney(cells, kMain, amounts[k], MoneyFromScaled(scaled));
  }
  WriteTotal(cells, total, amounts);
}

void BookRevenue(CellStore& cells, const SoldOut& sold_out) {
  BookShopAmounts(cells, sold_out, &Shop::revenue, "R_pezzo", "Ric_TN");
}

// Units are bought when they are sold at a shop; warehouses book no purchase.
void BookPurchases(CellStore& cells, const SoldOut& sold_out) {
  BookShopAmounts(cells, sold_out, &Shop::purchase, "C_pezzo", "Acq_TN");
}

void TotalOrderingCosts(CellStore& cells) {
  WriteTotal(
      cells, "Ord_TN",
      std::array<std::string_view, 6>{"Ord_Ma", "Ord_Mb", "Ord_N1", "Ord_N2", "Ord_N3", "Ord_N4"});
}

// Adds a day's holding cost on the units on hand and in transit: a yearly
// rate on their purchase value spread over the days of a year. The product of
// two money counts stands kCurrencyScale times too high, so the old total is
// scaled up by as much before the sum and the sum scaled back after it.
void BookHoldingCost(CellStore& cells, const Destination& at) {
  const Currency booked = ReadMoney(cells, kMain, at.holding_cost);
  const Currency rate = ReadMoney(cells, kScenario, at.holding_rate);
  const Currency unit_cost = ReadMoney(cells, kScenario, "C_pezzo");
  const Quantity in_transit = ReadQuantity(cells, kMain, at.in_transit);
  const Quantity on_hand = ReadQuantity(cells, kMain, at.on_hand);
  const Quantity days_per_year = ReadQuantity(cells, kScenario, "anno");
  const double held = QuantityAdd(in_transit, on_hand);
  const double scale = static_cast<double>(kCurrencyScale);

  double a = RealMul(static_cast<double>(booked.count), scale);
  double b = RealMul(held, static_cast<double>(rate.count));
  b = RealMul(b, static_cast<double>(unit_cost.count));
  b = RealDiv(b, days_per_year);
  a = RealAdd(a, b);
  a = RealDiv(a, scale);
  WriteMoney(cells, kMain, at.holding_cost, MoneyFromScaled(a));
}

void BookHoldingCosts(CellStore& cells) {
  for (const Destination& at : kDestinations) BookHoldingCost(cells, at);
}

void TotalHoldingCosts(CellStore& cells) {
  WriteTotal(cells, "Mant_TN",
             std::array<std::string_view, 6>{"Mant_N1", "Mant_N2", "Mant_N3", "Mant_N4", "Mant_Ma",
                                             "Mant_Mb"});
}

// Recomputed from the four totals every day; never read back.
void WriteProfit(CellStore& cells) {
  const Currency revenue = ReadMoney(cells, kMain, "Ric_TN");
  const Currency purchases = ReadMoney(cells, kMain, "Acq_TN");
  const Currency ordering = ReadMoney(cells, kMain, "Ord_TN");
  const Currency holding = ReadMoney(cells, kMain, "Mant_TN");
  cells.SetText(kMain, "Profitto", FormatProfit(revenue - purchases - ordering - holding));
}

}  // namespace

void BookSalesAndAccounts(CellStore& cells, Host& host) {
  SetDemand(cells, host);
  const SoldOut sold_out = SellAtShops(cells);
  TotalUnitsSold(cells, sold_out);
  BookRevenue(cells, sold_out);
  BookPurchases(cells, sold_out);
  TotalOrderingCosts(cells);
  BookHoldingCosts(cells);
  TotalHoldingCosts(cells);
  WriteProfit(cells);
}

}  // namespace lorvane
