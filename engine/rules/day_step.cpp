// The day step: horizon test, day advance, arrivals, shop and warehouse
// orders, then the day's accounts and the vehicles. Every value is parsed
// from its cell when it is needed and every result written back at once, so
// a failing parse leaves the cells exactly as far as the step got.
#include "day_step.h"

#include "accounts.h"
#include "cell_values.h"
#include "chain_cells.h"
#include "messages.h"
#include "quantity_arith.h"
#include "travel_time.h"

namespace lorvane {

namespace {

// Counts down one shipment slot and books the shipment on hand when its
// countdown reaches zero. An expired slot (countdown zero or below) is left
// alone whatever it holds.
void DeliverArrival(CellStore& cells, const Site& to) {
  Quantity days_left = ReadQuantity(cells, to.days_left);
  if (days_left <= 0) return;
  WriteQuantity(cells, to.days_left, --days_left);
  if (days_left != 0) return;
  const Quantity on_hand = ReadQuantity(cells, to.stock);
  WriteQuantity(cells, to.stock, QuantityAdd(on_hand, ReadQuantity(cells, to.in_transit)));
  WriteText(cells, to.in_transit, "0");
}

void DeliverArrivals(CellStore& cells) {
  for (const Site& site : kSites) DeliverArrival(cells, site);
}

// Starts a shipment's countdown and books the cost of one shipment.
void StartShipment(CellStore& cells, const Site& to, const Link& link) {
  WriteQuantity(cells, to.days_left, ReadTravelTime(cells, link) - 1);
  const Currency booked = ReadMoney(cells, to.ordering_cost);
  WriteMoney(cells, to.ordering_cost, booked + ReadMoney(cells, link.shipment_cost));
}

// Sends a shop's order from warehouse `from`: in full when the warehouse
// keeps some stock, else all the warehouse had. The new shipment replaces
// whatever the shop's slot held.
void DispatchFromWarehouse(CellStore& cells, const Site& to, const Site& from, const Link& link,
                           Quantity order) {
  const Quantity remainder = QuantitySub(ReadQuantity(cells, from.stock), order);
  WriteQuantity(cells, from.stock, remainder);
  if (remainder > 0) {
    CopyText(cells, to.order, to.in_transit);
    StartShipment(cells, to, link);
    return;
  }
  const Quantity sent = QuantityAdd(order, remainder);
  WriteText(cells, from.stock, "0");
  WriteQuantity(cells, to.in_transit, sent);
  if (sent != 0) {
    StartShipment(cells, to, link);
  } else {
    WriteText(cells, to.days_left, "0");
  }
}

// A shop's order waits, untouched, while its source choice names no
// warehouse.
void DispatchShopOrder(CellStore& cells, std::size_t k, Dispatch& dispatch) {
  const Site& to = ShopSite(k);
  const Quantity order = ReadQuantity(cells, to.order);
  if (order <= 0) return;
  const std::optional<std::size_t> w = ChosenWarehouse(ReadText(cells, kShops[k].source));
  if (!w) return;
  DispatchFromWarehouse(cells, to, WarehouseSite(*w), kShops[k].from[*w], order);
  WriteText(cells, to.order, "0");
  dispatch = {order, static_cast<int>(*w)};
}

// Shop 1 first: scarce warehouse stock goes to the lowest-numbered shop.
void DispatchShopOrders(CellStore& cells, DayOutcome& outcome) {
  for (std::size_t k = 0; k < kShopCount; ++k) DispatchShopOrder(cells, k, outcome.dispatches[k]);
}

// The factory's supply is unlimited: the order is sent in full.
void DispatchWarehouseOrder(CellStore& cells, std::size_t w, Dispatch& dispatch) {
  const Site& to = WarehouseSite(w);
  const Quantity order = ReadQuantity(cells, to.order);
  if (order <= 0) return;
  WriteQuantity(cells, kRun.factory_supplied,
                QuantityAdd(ReadQuantity(cells, kRun.factory_supplied), order));
  CopyText(cells, to.order, to.in_transit);
  StartShipment(cells, to, kWarehouses[w].from_factory);
  WriteText(cells, to.order, "0");
  dispatch.order = order;
}

void DispatchWarehouseOrders(CellStore& cells, DayOutcome& outcome) {
  for (std::size_t w = 0; w < kWarehouseCount; ++w) {
    DispatchWarehouseOrder(cells, w, outcome.dispatches[kShopCount + w]);
  }
}

}  // namespace

bool StepDay(RunContext& run) {
  CellStore& cells = run.cells;
  const Quantity day = ReadQuantity(cells, kRun.day);
  if (day >= ReadQuantity(cells, kParameters.horizon)) {
    run.host.ShowInformation(kEndOfRun);
    return false;
  }
  const Quantity today = QuantityAdd(day, 1);
  WriteQuantity(cells, kRun.day, today);
  // What the cells will not keep of the day, noted as it happens.
  DayOutcome outcome;
  DeliverArrivals(cells);
  DispatchShopOrders(cells, outcome);
  DispatchWarehouseOrders(cells, outcome);
  BookSalesAndAccounts(cells, run.demand, today, outcome.sales);
  PlaceVehicles(cells, run.vehicles);
  run.events.DayEnded(cells, outcome);
  return true;
}

}  // namespace lorvane
