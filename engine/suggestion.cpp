// The tutor's order suggestion: warehouse orders from the factory, the
// warehouse choice of every shop, then the shop orders. Each value is read
// only when the rule reaches it, so a cell that does not parse fails exactly
// where the rule first needs it.
#include <array>
#include <string_view>

#include "cell_values.h"
#include "currency.h"
#include "numbers.h"
#include "operations.h"
#include "quantity_arith.h"

namespace lorvane {

namespace {

constexpr Window kMain = Window::MenuGEN;
constexpr Window kScenario = Window::Dati;

constexpr int kChooseA = 0;
constexpr int kChooseB = 1;

struct WarehouseCells {
  std::string_view stock;
  std::string_view in_transit;
  std::string_view days_left;
  std::string_view travel_from_factory;  // scenario window
  std::string_view onward_leg;           // scenario window: shop 1's link
  std::string_view full_quantity;
  std::string_view reduced_base;
  std::string_view order;
};

constexpr WarehouseCells kWarehouseA = {"Pos_Ma",        "inv_Ma", "gg_Ma",    "Viaggio_Ma",
                                        "viaggio_N1_Ma", "Qm_Ma",  "Qm_N1_Ma", "ordine_Ma"};
constexpr WarehouseCells kWarehouseB = {"Pos_Mb",        "inv_Mb", "gg_Mb",    "Viaggio_Mb",
                                        "viaggio_N1_Mb", "Qm_Mb",  "Qm_N1_Mb", "ordine_Mb"};

struct ShopCells {
  std::string_view stock;
  std::string_view in_transit;
  std::string_view days_left;
  std::string_view choice;
  std::string_view travel_from_a;  // scenario window
  std::string_view travel_from_b;  // scenario window
  std::string_view quantity_from_a;
  std::string_view quantity_from_b;
  std::string_view order;
};

constexpr std::array<ShopCells, 4> kShopCells = {{
    {"Pos_N1", "inv_N1", "gg_N1", "mag_N1", "viaggio_N1_Ma", "viaggio_N1_Mb", "Qm_N1_Ma",
     "Qm_N1_Mb", "ordine_N1"},
    {"Pos_N2", "inv_N2", "gg_N2", "mag_N2", "viaggio_N2_Ma", "viaggio_N2_Mb", "Qm_N2_Ma",
     "Qm_N2_Mb", "ordine_N2"},
    {"Pos_N3", "inv_N3", "gg_N3", "mag_N3", "viaggio_N3_Ma", "viaggio_N3_Mb", "Qm_N3_Ma",
     "Qm_N3_Mb", "ordine_N3"},
    {"Pos_N4", "inv_N4", "gg_N4", "mag_N4", "viaggio_N4_Ma", "viaggio_N4_Mb", "Qm_N4_Ma",
     "Qm_N4_Mb", "ordine_N4"},
}};

// A shipment slot is empty only when its text is exactly "0"; any other
// spelling of zero counts as goods under way.
bool IsEmptyText(const CellStore& cells, std::string_view name) {
  return cells.GetText(kMain, name) == "0";
}

Currency SafetyStock(const CellStore& cells) {
  return ReadMoney(cells, kScenario, "ScortaSicurezza");
}

// x - leg/2 >= g for whole counts x, leg, g holds exactly when
// x - ceil(leg/2) >= g, so the half count of an odd leg is never lost.
Currency HalfRoundedUp(Currency leg) {
  return Currency{leg.count / 2 + (leg.count % 2 == 1 ? 1 : 0)};
}

// Stock at most three safety stocks and nothing under way to the warehouse.
bool WarehouseNeedsGoods(const CellStore& cells, const WarehouseCells& warehouse) {
  const Currency stock = ReadMoney(cells, kMain, warehouse.stock);
  if (!(stock <= MoneyProduct(Currency{3 * kCurrencyScale}, SafetyStock(cells)))) return false;
  return IsEmptyText(cells, warehouse.in_transit) && IsEmptyText(cells, warehouse.days_left);
}

// An order placed today arrives, and its goods can still go one and a half
// onward legs, before the horizon: durata - travel - leg - leg/2 >= giorno.
bool WarehouseWithinHorizon(const CellStore& cells, const WarehouseCells& warehouse) {
  const Currency durata = ReadMoney(cells, kScenario, "durata");
  const Currency travel = ReadMoney(cells, kScenario, warehouse.travel_from_factory);
  const Currency leg = ReadMoney(cells, kScenario, warehouse.onward_leg);
  const Currency latest = durata - travel - leg - HalfRoundedUp(leg);
  return latest >= ReadMoney(cells, kMain, "giorno");
}

bool ReductionReached(const CellStore& cells) {
  const Currency giorno = ReadMoney(cells, kMain, "giorno");
  const Currency durata = ReadMoney(cells, kScenario, "durata");
  return giorno >= MoneyProduct(durata, ReadMoney(cells, kScenario, "riduzione"));
}

void OrderFullQuantity(CellStore& cells, const WarehouseCells& warehouse) {
  if (!WarehouseNeedsGoods(cells, warehouse) || !WarehouseWithinHorizon(cells, warehouse)) {
    return;
  }
  CopyText(cells, kMain, warehouse.full_quantity, kMain, warehouse.order);
}

void OrderReducedQuantity(CellStore& cells, const WarehouseCells& warehouse) {
  if (!WarehouseNeedsGoods(cells, warehouse) || !ReductionReached(cells) ||
      !WarehouseWithinHorizon(cells, warehouse)) {
    return;
  }
  const Quantity base = ReadQuantity(cells, kMain, warehouse.reduced_base);
  const Quantity multiplier = ReadQuantity(cells, kScenario, "moltiplicatore");
  WriteQuantity(cells, kMain, warehouse.order, QuantityMul(base, multiplier));
}

// The nearer warehouse, or on equal distance the one with more stock (A on
// a tie).
int ChooseWarehouse(const CellStore& cells, const ShopCells& shop) {
  const Quantity from_a = ReadQuantity(cells, kScenario, shop.travel_from_a);
  const Quantity from_b = ReadQuantity(cells, kScenario, shop.travel_from_b);
  if (from_a > from_b) return kChooseB;
  const Quantity stock_a = ReadQuantity(cells, kMain, "Pos_Ma");
  const Quantity stock_b = ReadQuantity(cells, kMain, "Pos_Mb");
  return stock_a < stock_b ? kChooseB : kChooseA;
}

// The shop keeps one spare day: giorno <= durata - travel - 1.
bool ShopWithinHorizon(const CellStore& cells, std::string_view travel) {
  const Currency giorno = ReadMoney(cells, kMain, "giorno");
  const Currency durata = ReadMoney(cells, kScenario, "durata");
  return giorno <= durata - ReadMoney(cells, kScenario, travel) - Currency{kCurrencyScale};
}

void OrderForShop(CellStore& cells, const ShopCells& shop, std::string_view travel, int source,
                  std::string_view quantity) {
  if (!(ReadMoney(cells, kMain, shop.stock) <= SafetyStock(cells))) return;
  if (!IsEmptyText(cells, shop.in_transit) || !IsEmptyText(cells, shop.days_left)) return;
  if (!ShopWithinHorizon(cells, travel)) return;
  if (cells.GetItemIndex(kMain, shop.choice) != source) return;
  CopyText(cells, kMain, quantity, kMain, shop.order);
}

}  // namespace

void suggerimentoClick(CellStore& cells) {
  OrderFullQuantity(cells, kWarehouseA);
  OrderReducedQuantity(cells, kWarehouseA);
  OrderFullQuantity(cells, kWarehouseB);
  OrderReducedQuantity(cells, kWarehouseB);
  for (const ShopCells& shop : kShopCells) {
    cells.SetItemIndex(kMain, shop.choice, ChooseWarehouse(cells, shop));
  }
  for (const ShopCells& shop : kShopCells) {
    OrderForShop(cells, shop, shop.travel_from_a, kChooseA, shop.quantity_from_a);
  }
  for (const ShopCells& shop : kShopCells) {
    OrderForShop(cells, shop, shop.travel_from_b, kChooseB, shop.quantity_from_b);
  }
}

}  // namespace lorvane
