/*
 * Turns the shipment cells into pixel positions for the moving controls. The start positions and
 * track lengths are measured through a ControlBoxOf, then PlaceVehicles adds to each start the
 * distance its shipment has covered. Because it works from the starts and not from where a control
 * now stands, placing twice with the same cells gives the same picture. The starts must therefore
 * be read before anything has moved. Shops move along tops, warehouses along lefts.
 */
#include "vehicle_placement.h"

#include <cstddef>

#include "cell_values.h"
#include "chain_cells.h"
#include "quantity_arith.h"
#include "real_arith.h"

namespace lorvane {

// The order is a contract with the index constants below: moving a row means changing them too.
// True takes the control's top, false its left.
const std::array<StartPositionSource, 16> kStartPositionSources = {{
    {"Veicolo_N1", true},
    {"Veicolo_N2", true},
    {"Veicolo_N3", true},
    {"Veicolo_N4", true},
    {"Veicolo_Ma", false},
    {"Veicolo_Mb", false},
    {"m1", true},
    {"g1", true},
    {"ma", false},
    {"ga", false},
    {"inv_Ma", false},
    {"gg_Ma", false},
    {"mb", false},
    {"gb", false},
    {"inv_Mb", false},
    {"gg_Mb", false},
}};

// The shops come first, then the two warehouses, so that a destination's number also picks its
// row.
const std::array<MovingGroup, 6> kMovingGroups = {{
    {"Veicolo_N1", "m1", "g1", "inv_N1", "gg_N1"},
    {"Veicolo_N2", "m2", "g2", "inv_N2", "gg_N2"},
    {"Veicolo_N3", "m3", "g3", "inv_N3", "gg_N3"},
    {"Veicolo_N4", "m4", "g4", "inv_N4", "gg_N4"},
    {"Veicolo_Ma", "ma", "ga", "inv_Ma", "gg_Ma"},
    {"Veicolo_Mb", "mb", "gb", "inv_Mb", "gg_Mb"},
}};

namespace {

constexpr Window kMain = Window::MenuGEN;

// Indexes into StartPositions.
constexpr std::size_t kMerceTop = 6;
// Shops 2 to 4 have no start of their own for these labels: the tops of m1 and g1 serve all four.
constexpr std::size_t kGiorniTop = 7;
// In the order of the controls array in PlaceWarehouse: vehicle, merce, giorni, in_transit,
// days_left.
constexpr std::size_t kWarehouseALefts[] = {4, 8, 9, 10, 11};
constexpr std::size_t kWarehouseBLefts[] = {5, 12, 13, 14, 15};

// The link a shop's shipment travels on, by the present text of its choice;
// none for a text that names no warehouse.
const Link* ChosenLink(const CellStore& cells, std::size_t k) {
  const Shop& shop = kShops[k];
  const std::string source = cells.GetText(kMain, shop.source);
  if (ChoosesWarehouseA(source)) return &shop.from_a;
  if (ChoosesWarehouseB(source)) return &shop.from_b;
  return nullptr;
}

// How far along a track of `length` pixels the shipment to `to` stands:
// length ÷ T in double precision, times T − R formed in whole numbers, cut
// toward zero. Zero for an empty slot or a shop whose choice names no link.
int64_t Offset(const CellStore& cells, std::size_t destination, int32_t length) {
  const Destination& to = kDestinations[destination];
  // Tested first, so the travel time and the days left are not read for an empty slot.
  if (ReadQuantity(cells, kMain, to.in_transit) <= 0) return 0;
  const Link* link = destination < kFirstWarehouse
                         ? ChosenLink(cells, destination)
                         : &kWarehouses[destination - kFirstWarehouse].from_factory;
  if (link == nullptr) return 0;
  const Quantity travel = ReadTravelTime(cells, link->travel_time);
  const Quantity days_left = ReadQuantity(cells, kMain, to.days_left);
  // Days left equal to the travel time give 0, the start of the track; no days left give its full
  // length.
  const double covered = QuantitySub(travel, days_left);
  // With length 100, travel 3 and 1 day left: 33.33 × 2 = 66.67, cut to 66. Multiplying before
  // dividing could round differently and shift a control by a pixel.
  return TruncToInt(RealMul(RealDiv(length, travel), covered));
}

void PlaceShop(const CellStore& cells, std::size_t k, int32_t track, const StartPositions& start,
               PositionSink& sink) {
  const int64_t offset = Offset(cells, k, track);
  const MovingGroup& group = kMovingGroups[k];
  sink.SetTop(group.vehicle, start[k] + offset);
  sink.SetTop(group.merce, start[kMerceTop] + offset);
  // The quantity shares the top of its merce label, and the days left that of giorni, so each pair
  // stays on one line.
  sink.SetTop(group.in_transit, start[kMerceTop] + offset);
  sink.SetTop(group.giorni, start[kGiorniTop] + offset);
  sink.SetTop(group.days_left, start[kGiorniTop] + offset);
}

// Moves the five controls of a warehouse's group along its track, leftwards
// for A (direction −1) and rightwards for B (+1).
void PlaceWarehouse(const CellStore& cells, std::size_t w, int32_t track, int direction,
                    const std::size_t (&lefts)[5], const StartPositions& start,
                    PositionSink& sink) {
  // The sign is applied after the cut toward zero, so both warehouses cover equal distances for
  // equal shipments: an offset of 66 takes a left of 500 to 434 for A, to 566 for B.
  const int64_t offset = direction * Offset(cells, kFirstWarehouse + w, track);
  const MovingGroup& group = kMovingGroups[kFirstWarehouse + w];
  const std::string_view controls[] = {group.vehicle, group.merce, group.giorni, group.in_transit,
                                       group.days_left};
  for (std::size_t i = 0; i < 5; ++i) sink.SetLeft(controls[i], start[lefts[i]] + offset);
}

}  // namespace

StartPositions ReadStartPositions(const ControlBoxOf& box_of) {
  StartPositions start{};
  for (std::size_t i = 0; i < start.size(); ++i) {
    const ControlBox box = box_of(kStartPositionSources[i].control);
    start[i] = static_cast<int32_t>(kStartPositionSources[i].top ? box.top : box.left);
  }
  return start;
}

TrackLengths ReadTrackLengths(const ControlBoxOf& box_of) {
  return {.shops = static_cast<int32_t>(box_of("barra_N").height),
          .warehouse_a = static_cast<int32_t>(box_of("barra_Ma").width),
          .warehouse_b = static_cast<int32_t>(box_of("barra_Mb").width)};
}

std::array<std::string_view, 30> MovingControls() {
  // Six groups of five names fill it exactly; a group added to kMovingGroups needs a larger array,
  // or the loop writes past its end.
  std::array<std::string_view, 30> names;
  auto next = names.begin();
  for (const MovingGroup& group : kMovingGroups) {
    for (std::string_view name :
         {group.vehicle, group.merce, group.giorni, group.in_transit, group.days_left}) {
      *next++ = name;
    }
  }
  return names;
}

void PlaceVehicles(const CellStore& cells, const TrackLengths& tracks, const StartPositions& start,
                   PositionSink& sink) {
  for (std::size_t k = 0; k < kShops.size(); ++k) PlaceShop(cells, k, tracks.shops, start, sink);
  PlaceWarehouse(cells, 0, tracks.warehouse_a, -1, kWarehouseALefts, start, sink);
  PlaceWarehouse(cells, 1, tracks.warehouse_b, +1, kWarehouseBLefts, start, sink);
}

}  // namespace lorvane
