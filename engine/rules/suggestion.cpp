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

// The leg from a warehouse onward: the warehouse rules look at shop 1's link
// only, whichever shops the warehouse supplies.
const Link& OnwardLeg(std::size_t w) { return kShops[0].from[w]; }

// x - leg/2 >= g for whole counts x, leg, g holds exactly when
// x - ceil(leg/2) >= g, so the half count of an odd leg is never lost.
Currency HalfRoundedUp(Currency leg) {
  return Currency{leg.count / 2 + (leg.count % 2 == 1 ? 1 : 0)};
}

// The rule reads the cells it needs through `reads`, which parses each one
// once: the suggestion writes none of the cells it parses.
class Suggestion {
 public:
  explicit Suggestion(CellStore& cells) : cells_(cells), reads_(cells) {}

  void OrderFullQuantity(std::size_t w) {
    const Site& warehouse = WarehouseSite(w);
    if (!WarehouseNeedsGoods(warehouse) || !WarehouseWithinHorizon(w)) return;
    CopyText(cells_, kWarehouses[w].from_factory.reference_quantity, warehouse.order);
  }

  // A multiple of shop 1's reference quantity from the warehouse.
  void OrderReducedQuantity(std::size_t w) {
    const Site& warehouse = WarehouseSite(w);
    if (!WarehouseNeedsGoods(warehouse) || !ReductionReached() || !WarehouseWithinHorizon(w)) {
      return;
    }
    const Quantity base = reads_.Whole(OnwardLeg(w).reference_quantity);
    const Quantity multiplier = reads_.Whole(kParameters.multiplier);
    WriteQuantity(cells_, warehouse.order, QuantityMul(base, multiplier));
  }

  // The nearer warehouse, or on equal distance the one with more stock (A on
  // a tie).
  int ChooseWarehouse(const Shop& shop) {
    const Quantity from_a = reads_.Whole(shop.from[0].travel_time);
    const Quantity from_b = reads_.Whole(shop.from[1].travel_time);
    if (from_a > from_b) return kChooseB;
    const Quantity stock_a = reads_.Whole(WarehouseSite(0).stock);
    const Quantity stock_b = reads_.Whole(WarehouseSite(1).stock);
    return stock_a < stock_b ? kChooseB : kChooseA;
  }

  // Shop k's order from warehouse `source` (kChooseA or kChooseB).
  void OrderForShop(std::size_t k, int source) {
    const Site& site = ShopSite(k);
    const Link& link = kShops[k].from[static_cast<std::size_t>(source)];
    if (!(reads_.Money(site.stock) <= reads_.Money(kParameters.safety_stock))) return;
    if (!IsEmptyText(cells_, site.in_transit) || !IsEmptyText(cells_, site.days_left)) return;
    if (!ShopWithinHorizon(link)) return;
    if (ReadItemIndex(cells_, kShops[k].source) != source) return;
    CopyText(cells_, link.reference_quantity, site.order);
  }

 private:
  // Stock at most three safety stocks and nothing under way to the warehouse.
  bool WarehouseNeedsGoods(const Site& warehouse) {
    const Currency stock = reads_.Money(warehouse.stock);
    const Currency threshold =
        MoneyProduct(Currency{3 * kCurrencyScale}, reads_.Money(kParameters.safety_stock));
    if (!(stock <= threshold)) return false;
    return IsEmptyText(cells_, warehouse.in_transit) && IsEmptyText(cells_, warehouse.days_left);
  }

  // An order placed today arrives, and its goods can still go one and a half
  // onward legs, before the horizon: durata - travel - leg - leg/2 >= giorno.
  bool WarehouseWithinHorizon(std::size_t w) {
    const Currency durata = reads_.Money(kParameters.horizon);
    const Currency travel = reads_.Money(kWarehouses[w].from_factory.travel_time);
    const Currency leg = reads_.Money(OnwardLeg(w).travel_time);
    const Currency latest = durata - travel - leg - HalfRoundedUp(leg);
    return latest >= reads_.Money(kRun.day);
  }

  bool ReductionReached() {
    const Currency giorno = reads_.Money(kRun.day);
    const Currency durata = reads_.Money(kParameters.horizon);
    return giorno >= MoneyProduct(durata, reads_.Money(kParameters.reduction));
  }

  // The shop keeps one spare day: giorno <= durata - travel - 1.
  bool ShopWithinHorizon(const Link& link) {
    const Currency giorno = reads_.Money(kRun.day);
    const Currency durata = reads_.Money(kParameters.horizon);
    return giorno <= durata - reads_.Money(link.travel_time) - Currency{kCurrencyScale};
  }

  CellStore& cells_;
  ParsedOnce reads_;
};

}  // namespace

void SuggestOrders(CellStore& cells) {
  Suggestion rule(cells);
  for (std::size_t w = 0; w < kWarehouseCount; ++w) {
    rule.OrderFullQuantity(w);
    rule.OrderReducedQuantity(w);
  }
  for (const Shop& shop : kShops) SelectItem(cells, shop.source, rule.ChooseWarehouse(shop));
  for (int source : {kChooseA, kChooseB}) {
    for (std::size_t k = 0; k < kShopCount; ++k) rule.OrderForShop(k, source);
  }
}

}  // namespace lorvane
