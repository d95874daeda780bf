#include "vehicle_placement.h"

#include <cstddef>
#include <optional>

#include "cell_values.h"
#include "chain_cells.h"
#include "quantity_arith.h"
#include "real_arith.h"
#include "travel_time.h"

namespace lorvane {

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
    {WarehouseSite(0).in_transit.name(), false},
    {WarehouseSite(0).days_left.name(), false},
    {"mb", false},
    {"gb", false},
    {WarehouseSite(1).in_transit.name(), false},
    {WarehouseSite(1).days_left.name(), false},
}};

const std::array<MovingGroup, 6> kMovingGroups = {{
    {"Veicolo_N1", "m1", "g1"},
    {"Veicolo_N2", "m2", "g2"},
    {"Veicolo_N3", "m3", "g3"},
    {"Veicolo_N4", "m4", "g4"},
    {"Veicolo_Ma", "ma", "ga"},
    {"Veicolo_Mb", "mb", "gb"},
}};

namespace {

// Indexes into StartPositions: the "Merce" and "Giorni" rows of every shop
// stand at the tops saved for shop 1's captions.
constexpr std::size_t kMerceTop = 6;
constexpr std::size_t kGiorniTop = 7;
constexpr std::array<std::size_t, 5> kWarehouseALefts = {4, 8, 9, 10, 11};
constexpr std::array<std::size_t, 5> kWarehouseBLefts = {5, 12, 13, 14, 15};

// The five controls of site i's group: vehicle, its two captions, and the
// labels of the in-transit and days-left cells.
std::array<std::string_view, 5> GroupControls(std::size_t i) {
  const MovingGroup& group = kMovingGroups[i];
  return {group.vehicle, group.merce, group.giorni, kSites[i].in_transit.name(),
          kSites[i].days_left.name()};
}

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
// order of GroupControls; shops move down their track, warehouses sideways.
void PlaceGroup(std::size_t i, int64_t offset, const std::array<std::size_t, 5>& starts,
                const StartPositions& start, PositionSink& sink) {
  const std::array<std::string_view, 5> controls = GroupControls(i);
  for (std::size_t c = 0; c < controls.size(); ++c) {
    const int64_t coordinate = start[starts[c]] + offset;
    if (i < kShopCount) {
      sink.SetTop(controls[c], coordinate);
    } else {
      sink.SetLeft(controls[c], coordinate);
    }
  }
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
  std::array<std::string_view, 30> names;
  auto next = names.begin();
  for (std::size_t i = 0; i < kSites.size(); ++i) {
    for (std::string_view name : GroupControls(i)) *next++ = name;
  }
  return names;
}

void PlaceVehicles(const CellStore& cells, const TrackLengths& tracks, const StartPositions& start,
                   PositionSink& sink) {
  for (std::size_t k = 0; k < kShopCount; ++k) {
    PlaceGroup(k, Offset(cells, k, tracks.shops), {k, kMerceTop, kGiorniTop, kMerceTop, kGiorniTop},
               start, sink);
  }
  // A's lorry goes left, B's right.
  PlaceGroup(kShopCount, -Offset(cells, kShopCount, tracks.warehouse_a), kWarehouseALefts, start,
             sink);
  PlaceGroup(kShopCount + 1, Offset(cells, kShopCount + 1, tracks.warehouse_b), kWarehouseBLefts,
             start, sink);
}

}  // namespace lorvane
