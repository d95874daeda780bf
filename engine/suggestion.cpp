// The tutor's order suggestion: warehouse orders from the factory, the
// warehouse choice of every shop, then the shop orders. Each value is read
// only when the rule reaches it, so a cell that does not parse fails exactly
// where the rule first needs it. The order rules read days, stocks and travel
// times as money, the engine's decimal number, because they compare the day
// with thresholds that have fractions (half an onward leg, a fraction of the
// horizon); only the warehouse choice reads the same cells as whole numbers.
#include "suggestion.h"

#include <cstddef>

#include "cell_values.h"
#include "chain_cells.h"
#include "currency.h"
#include "numbers.h"
#include "quantity_arith.h"

namespace lorvane {

namespace {

constexpr int kChooseA = 0;
constexpr int kChooseB = 1;

// A shipment slot is empty only when its text is exactly "0"; any other
// spelling of zero counts as goods under way.
bool IsEmptyText(const CellStore& cells, Cell cell) { return ReadText(cells, cell) == "0"; }

Currency SafetyStock(const CellStore& cells) { return ReadMoney(cells, kParameters.safety_stock); }

// The leg from a warehouse onward: the warehouse rules look at shop 1's link
// only, whichever shops the warehouse supplies.
const Link& OnwardLeg(std::size_t w) { return kShops[0].from[w]; }

// x - leg/2 >= g for whole counts x, leg, g holds exactly when
// x - ceil(leg/2) >= g, so the half count of an odd leg is never lost.
Currency HalfRoundedUp(Currency leg) {
  return Currency{leg.count / 2 + (leg.count % 2 == 1 ? 1 : 0)};
}

// Stock at most three safety stocks and nothing under way to the warehouse.
bool WarehouseNeedsGoods(const CellStore& cells, const Site& warehouse) {
  const Currency stock = ReadMoney(cells, warehouse.stock);
  if (!(stock <= MoneyProduct(Currency{3 * kCurrencyScale}, SafetyStock(cells)))) return false;
  return IsEmptyText(cells, warehouse.in_transit) && IsEmptyText(cells, warehouse.days_left);
}

// An order placed today arrives, and its goods can still go one and a half
// onward legs, before the horizon: durata - travel - leg - leg/2 >= giorno.
bool WarehouseWithinHorizon(const CellStore& cells, std::size_t w) {
  const Currency durata = ReadMoney(cells, kParameters.horizon);
  const Currency travel = ReadMoney(cells, kWarehouses[w].from_factory.travel_time);
  const Currency leg = ReadMoney(cells, OnwardLeg(w).travel_time);
  const Currency latest = durata - travel - leg - HalfRoundedUp(leg);
  return latest >= ReadMoney(cells, kRun.day);
}

bool ReductionReached(const CellStore& cells) {
  const Currency giorno = ReadMoney(cells, kRun.day);
  const Currency durata = ReadMoney(cells, kParameters.horizon);
  return giorno >= MoneyProduct(durata, ReadMoney(cells, kParameters.reduction));
}

void OrderFullQuantity(CellStore& cells, std::size_t w) {
  const Site& warehouse = WarehouseSite(w);
  if (!WarehouseNeedsGoods(cells, warehouse) || !WarehouseWithinHorizon(cells, w)) return;
  CopyText(cells, kWarehouses[w].from_factory.reference_quantity, warehouse.order);
}

// A multiple of shop 1's reference quantity from the warehouse.
void OrderReducedQuantity(CellStore& cells, std::size_t w) {
  const Site& warehouse = WarehouseSite(w);
  if (!WarehouseNeedsGoods(cells, warehouse) || !ReductionReached(cells) ||
      !WarehouseWithinHorizon(cells, w)) {
    return;
  }
  const Quantity base = ReadQuantity(cells, OnwardLeg(w).reference_quantity);
  const Quantity multiplier = ReadQuantity(cells, kParameters.multiplier);
  WriteQuantity(cells, warehouse.order, QuantityMul(base, multiplier));
}

// The nearer warehouse, or on equal distance the one with more stock (A on
// a tie).
int ChooseWarehouse(const CellStore& cells, const Shop& shop) {
  const Quantity from_a = ReadQuantity(cells, shop.from[0].travel_time);
  const Quantity from_b = ReadQuantity(cells, shop.from[1].travel_time);
  if (from_a > from_b) return kChooseB;
  const Quantity stock_a = ReadQuantity(cells, WarehouseSite(0).stock);
  const Quantity stock_b = ReadQuantity(cells, WarehouseSite(1).stock);
  return stock_a < stock_b ? kChooseB : kChooseA;
}

// The shop keeps one spare day: giorno <= durata - travel - 1.
bool ShopWithinHorizon(const CellStore& cells, const Link& link) {
  const Currency giorno = ReadMoney(cells, kRun.day);
  const Currency durata = ReadMoney(cells, kParameters.horizon);
  return giorno <= durata - ReadMoney(cells, link.travel_time) - Currency{kCurrencyScale};
}

// Shop k's order from warehouse `source` (kChooseA or kChooseB).
void OrderForShop(CellStore& cells, std::size_t k, int source) {
  const Site& site = ShopSite(k);
  const Link& link = kShops[k].from[static_cast<std::size_t>(source)];
  if (!(ReadMoney(cells, site.stock) <= SafetyStock(cells))) return;
  if (!IsEmptyText(cells, site.in_transit) || !IsEmptyText(cells, site.days_left)) return;
  if (!ShopWithinHorizon(cells, link)) return;
  if (ReadItemIndex(cells, kShops[k].source) != source) return;
  CopyText(cells, link.reference_quantity, site.order);
}

}  // namespace

void SuggestOrders(CellStore& cells) {
  for (std::size_t w = 0; w < kWarehouseCount; ++w) {
    OrderFullQuantity(cells, w);
    OrderReducedQuantity(cells, w);
  }
  for (const Shop& shop : kShops) {
    SelectItem(cells, shop.source, ChooseWarehouse(cells, shop));
  }
  for (int source : {kChooseA, kChooseB}) {
    for (std::size_t k = 0; k < kShopCount; ++k) OrderForShop(cells, k, source);
  }
}

}  // namespace lorvane
