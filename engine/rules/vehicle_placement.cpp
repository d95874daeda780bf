#include "vehicle_placement.h"

#include <cstddef>
#include <optional>

#include "cell_values.h"
#include "chain_cells.h"
#include "quantity_arith.h"
#include "real_arith.h"
#include "travel_time.h"

namespace lorvane {

namespace {

// Indexes into StartPositions: the "Merce" and "Giorni" rows of every shop
// stand at the tops saved for shop 1's captions.
constexpr std::size_t kMerceTop = 6;
constexpr std::size_t kGiorniTop = 7;
constexpr std::array<std::size_t, 5> kWarehouseALefts = {4, 8, 9, 10, 11};
constexpr std::array<std::size_t, 5> kWarehouseBLefts = {5, 12, 13, 14, 15};

// The link a shop's shipment travels on, by the present text of its choice;
// none for a text that names no warehouse.
const Link* ChosenLink(const CellStore& cells, std::size_t k) {
  const std::optional<std::size_t> w = ChosenWarehouse(ReadText(cells, kShops[k].source));
  return w ? &kShops[k].from[*w] : nullptr;
}

// How far along a track of `length` pixels the shipment to `to` stands:
// length ÷ T in double precision, times T − R formed in whole numbers, cut
// toward zero. Zero for an empty slot or a shop whose choice names no link.
int64_t Offset(const CellStore& cells, std::size_t destination, int32_t length) {
  const Site& to = kSites[destination];
  if (ReadQuantity(cells, to.in_transit) <= 0) return 0;
  const Link* link = destination < kShopCount ? ChosenLink(cells, destination)
                                              : &kWarehouses[destination - kShopCount].from_factory;
  if (link == nullptr) return 0;
  const Quantity travel = ReadTravelTime(cells, *link);
  const Quantity days_left = ReadQuantity(cells, to.days_left);
  const double covered = QuantitySub(travel, days_left);
  return TruncToInt(RealMul(RealDiv(length, travel), covered));
}

// Moves the five controls of site i's group by `offset` from their saved
// coordinates: `starts` gives each one's index into StartPositions, in the
// order of kMovingControls within the group; shops move down their track,
// warehouses sideways.
void PlaceGroup(std::size_t i, int64_t offset, const std::array<std::size_t, 5>& starts,
                const StartPositions& start, PositionStore& positions) {
  for (std::size_t c = 0; c < kGroupSize; ++c) {
    const std::size_t control = i * kGroupSize + c;
    const int64_t coordinate = start[starts[c]] + offset;
    if (i < kShopCount) {
      positions.SetTop(control, coordinate);
    } else {
      positions.SetLeft(control, coordinate);
    }
  }
}

}  // namespace

StartPositions ReadStartPositions(const PositionStore& positions) {
  StartPositions start{};
  for (std::size_t i = 0; i < start.size(); ++i) {
    const ControlPoint point = positions.Position(kStartPositionSources[i].control);
    start[i] = static_cast<int32_t>(kStartPositionSources[i].top ? point.top : point.left);
  }
  return start;
}

TrackLengths ReadTrackLengths(const ControlBoxOf& box_of) {
  return {.shops = static_cast<int32_t>(box_of("barra_N").height),
          .warehouse_a = static_cast<int32_t>(box_of("barra_Ma").width),
          .warehouse_b = static_cast<int32_t>(box_of("barra_Mb").width)};
}

void PlaceVehicles(const CellStore& cells, const TrackLengths& tracks, const StartPositions& start,
                   PositionStore& positions) {
  for (std::size_t k = 0; k < kShopCount; ++k) {
    PlaceGroup(k, Offset(cells, k, tracks.shops), {k, kMerceTop, kGiorniTop, kMerceTop, kGiorniTop},
               start, positions);
  }
  // A's lorry goes left, B's right.
  PlaceGroup(kShopCount, -Offset(cells, kShopCount, tracks.warehouse_a), kWarehouseALefts, start,
             positions);
  PlaceGroup(kShopCount + 1, Offset(cells, kShopCount + 1, tracks.warehouse_b), kWarehouseBLefts,
             start, positions);
}

void SaveStartPositions(Vehicles& vehicles) {
  vehicles.start = ReadStartPositions(vehicles.positions);
}

void PlaceVehicles(const CellStore& cells, Vehicles& vehicles) {
  PlaceVehicles(cells, vehicles.tracks, vehicles.start, vehicles.positions);
}

}  // namespace lorvane
