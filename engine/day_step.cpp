// The day step: horizon test, day advance, arrivals, shop and warehouse
// orders, then the day's accounts and the vehicles. Every value is parsed
// from its cell when it is needed and every result written back at once, so
// a failing parse leaves the cells exactly as far as the step got.
#include "accounts.h"
#include "cell_values.h"
#include "chain_cells.h"
#include "operations.h"
#include "quantity_arith.h"

namespace lorvane {

namespace {

constexpr Window kMain = Window::MenuGEN;
constexpr Window kScenario = Window::Dati;
constexpr const char* kEndOfRun = "Simulazione Terminata";

// True when the run has reached its horizon.
bool HorizonReached(const CellStore& cells) {
  const Quantity day = ReadQuantity(cells, kMain, "giorno");
  const Quantity horizon = ReadQuantity(cells, kScenario, "durata");
  return day >= horizon;
}

void AdvanceDay(CellStore& cells) {
  WriteQuantity(cells, kMain, "giorno", QuantityAdd(ReadQuantity(cells, kMain, "giorno"), 1));
}

// Counts down one shipment slot and books the shipment on hand when its
// countdown reaches zero. An expired slot (countdown zero or below) is left
// alone whatever it holds.
void DeliverArrival(CellStore& cells, const Destination& to) {
  const Quantity days_left = ReadQuantity(cells, kMain, to.days_left);
  if (days_left <= 0) return;
  WriteQuantity(cells, kMain, to.days_left, days_left - 1);
  if (days_left - 1 != 0) return;
  const Quantity on_hand = ReadQuantity(cells, kMain, to.on_hand);
  WriteQuantity(cells, kMain, to.on_hand,
                QuantityAdd(on_hand, ReadQuantity(cells, kMain, to.in_transit)));
  cells.SetText(kMain, to.in_transit, "0");
}

void DeliverArrivals(CellStore& cells) {
  for (const Destination& to : kDestinations) DeliverArrival(cells, to);
}

// Starts a shipment's countdown and books the cost of one shipment.
void StartShipment(CellStore& cells, const Destination& to, const Link& link) {
  WriteQuantity(cells, kMain, to.days_left, ReadTravelTime(cells, link.travel_time) - 1);
  const Currency booked = ReadMoney(cells, kMain, to.ordering_cost);
  WriteMoney(cells, kMain, to.ordering_cost,
             booked + ReadMoney(cells, kScenario, link.shipment_cost));
}

// Sends shop's order from warehouse `from`: in full when the warehouse keeps
// some stock, else all the warehouse had. The new shipment replaces whatever
// the shop's slot held.
void DispatchFromWarehouse(CellStore& cells, const Shop& shop, const Destination& to,
                           const Destination& from, const Link& link, Quantity order) {
  WriteQuantity(cells, kMain, from.on_hand,
                QuantitySub(ReadQuantity(cells, kMain, from.on_hand), order));
  const Quantity remainder = ReadQuantity(cells, kMain, from.on_hand);
  if (remainder > 0) {
    CopyText(cells, kMain, shop.order, kMain, to.in_transit);
    StartShipment(cells, to, link);
    return;
  }
  const Quantity sent = QuantityAdd(order, remainder);
  cells.SetText(kMain, from.on_hand, "0");
  WriteQuantity(cells, kMain, to.in_transit, sent);
  if (sent != 0) {
    StartShipment(cells, to, link);
  } else {
    cells.SetText(kMain, to.days_left, "0");
  }
}

// A shop's order waits, untouched, while its source choice names no
// warehouse.
void DispatchShopOrder(CellStore& cells, std::size_t k) {
  const Shop& shop = kShops[k];
  const Quantity order = ReadQuantity(cells, kMain, shop.order);
  if (order <= 0) return;
  const Destination& to = kDestinations[k];
  if (ChoosesWarehouseA(cells.GetText(kMain, shop.source))) {
    DispatchFromWarehouse(cells, shop, to, kDestinations[kFirstWarehouse], shop.from_a, order);
    cells.SetText(kMain, shop.order, "0");
  }
  if (ChoosesWarehouseB(cells.GetText(kMain, shop.source))) {
    DispatchFromWarehouse(cells, shop, to, kDestinations[kFirstWarehouse + 1], shop.from_b, order);
    cells.SetText(kMain, shop.order, "0");
  }
}

// Shop 1 first: scarce warehouse stock goes to the lowest-numbered shop.
void DispatchShopOrders(CellStore& cells) {
  for (std::size_t k = 0; k < kShops.size(); ++k) DispatchShopOrder(cells, k);
}

// The factory's supply is unlimited: the order is sent in full.
void DispatchWarehouseOrder(CellStore& cells, const Warehouse& warehouse, const Destination& to) {
  const Quantity order = ReadQuantity(cells, kMain, warehouse.order);
  if (order <= 0) return;
  WriteQuantity(cells, kMain, "Ven_F", QuantityAdd(ReadQuantity(cells, kMain, "Ven_F"), order));
  CopyText(cells, kMain, warehouse.order, kMain, to.in_transit);
  StartShipment(cells, to, warehouse.from_factory);
  cells.SetText(kMain, warehouse.order, "0");
}

void DispatchWarehouseOrders(CellStore& cells) {
  for (std::size_t w = 0; w < kWarehouses.size(); ++w) {
    DispatchWarehouseOrder(cells, kWarehouses[w], kDestinations[kFirstWarehouse + w]);
  }
}

}  // namespace

void calcoloClick(CellStore& cells, Host& host) {
  if (HorizonReached(cells)) {
    host.ShowInformation(kEndOfRun);
    return;
  }
  AdvanceDay(cells);
  DeliverArrivals(cells);
  DispatchShopOrders(cells);
  DispatchWarehouseOrders(cells);
  BookSalesAndAccounts(cells, host);
  host.PlaceVehicles(cells);
}

}  // namespace lorvane
