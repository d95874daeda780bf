// The day step: horizon test, day advance, arrivals, shop and warehouse
// orders, then the day's accounts and the vehicles. Every value is parsed
// from its cell when it is needed and every result written back at once, so
// a failing parse leaves the cells exactly as far as the step got.
#include "day_step.h"

#include "accounts.h"
#include "cell_values.h"
#include "chain_cells.h"
#include "day_record.h"
#include "history.h"
#include "messages.h"
#include "quantity_arith.h"
#include "travel_time.h"

namespace lorvane {

namespace {

// The orders dispatched today, by site in the order of kSites.
using Dispatched = std::array<Quantity, kSites.size()>;

// Counts down one shipment slot and books the shipment on hand when its
// countdown reaches zero. An expired slot (countdown zero or below) is left
// alone whatever it holds.
void DeliverArrival(CellStore& cells, const Site& to) {
  const Quantity days_left = ReadQuantity(cells, to.days_left);
  if (days_left <= 0) return;
  WriteQuantity(cells, to.days_left, days_left - 1);
  if (days_left - 1 != 0) return;
  const Quantity on_hand = ReadQuantity(cells, to.stock);
  WriteQuantity(cells, to.stock, QuantityAdd(on_hand, ReadQuantity(cells, to.in_transit)));
  WriteText(cells, to.in_transit, "0");
}

void DeliverArrivals(CellStore& cells) {
  for (const Site& to : kSites) DeliverArrival(cells, to);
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

// Returns the order dispatched, or 0. A shop's order waits, untouched, while
// its source choice names no warehouse.
Quantity DispatchShopOrder(CellStore& cells, std::size_t k) {
  const Site& to = ShopSite(k);
  const Quantity order = ReadQuantity(cells, to.order);
  if (order <= 0) return 0;
  const std::optional<std::size_t> w = ChosenWarehouse(ReadText(cells, kShops[k].source));
  if (!w) return 0;
  DispatchFromWarehouse(cells, to, WarehouseSite(*w), kShops[k].from[*w], order);
  WriteText(cells, to.order, "0");
  return order;
}

// Shop 1 first: scarce warehouse stock goes to the lowest-numbered shop.
void DispatchShopOrders(CellStore& cells, Dispatched& dispatched) {
  for (std::size_t k = 0; k < kShopCount; ++k) {
    dispatched[k] = DispatchShopOrder(cells, k);
  }
}

// Returns the order dispatched, or 0. The factory's supply is unlimited: the
// order is sent in full.
Quantity DispatchWarehouseOrder(CellStore& cells, std::size_t w) {
  const Site& to = WarehouseSite(w);
  const Quantity order = ReadQuantity(cells, to.order);
  if (order <= 0) return 0;
  WriteQuantity(cells, kRun.factory_supplied,
                QuantityAdd(ReadQuantity(cells, kRun.factory_supplied), order));
  CopyText(cells, to.order, to.in_transit);
  StartShipment(cells, to, kWarehouses[w].from_factory);
  WriteText(cells, to.order, "0");
  return order;
}

void DispatchWarehouseOrders(CellStore& cells, Dispatched& dispatched) {
  for (std::size_t w = 0; w < kWarehouseCount; ++w) {
    dispatched[kShopCount + w] = DispatchWarehouseOrder(cells, w);
  }
}

// The day's record: the cells as the step left them, with what only the step
// knows.
DayRecord CompleteRecord(const CellStore& cells, const Dispatched& dispatched,
                         const DaySales& sales) {
  DayRecord record = ReadDayRecord(cells);
  for (std::size_t i = 0; i < kSites.size(); ++i) {
    record.sites[i].dispatched = dispatched[i];
  }
  for (std::size_t k = 0; k < kShopCount; ++k) {
    record.shops[k].sold = sales.sold[k];
    record.shops[k].ran_out = sales.ran_out[k];
  }
  return record;
}

}  // namespace

void StepDay(CellStore& cells, Host& host) {
  const Quantity day = ReadQuantity(cells, kRun.day);
  if (day >= ReadQuantity(cells, kParameters.horizon)) {
    host.ShowInformation(kEndOfRun);
    return;
  }
  WriteQuantity(cells, kRun.day, QuantityAdd(day, 1));
  DeliverArrivals(cells);
  Dispatched dispatched{};
  DispatchShopOrders(cells, dispatched);
  DispatchWarehouseOrders(cells, dispatched);
  const DaySales sales = BookSalesAndAccounts(cells, host);
  host.PlaceVehicles(cells);
  host.History().Add(CompleteRecord(cells, dispatched, sales));
}

}  // namespace lorvane
