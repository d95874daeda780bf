// Where the six vehicles and their labels stand: pure arithmetic on the
// shipment slots, the track lengths and the start positions saved when the
// main window first became active.
#ifndef LORVANE_ENGINE_VEHICLE_PLACEMENT_H_
#define LORVANE_ENGINE_VEHICLE_PLACEMENT_H_

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "cell_store.h"
#include "position_store.h"

namespace lorvane {

// The sixteen saved coordinates, in this order: top of Veicolo_N1 .. _N4;
// left of Veicolo_Ma, Veicolo_Mb; top of m1, g1; left of ma, ga, inv_Ma,
// gg_Ma, mb, gb, inv_Mb, gg_Mb.
using StartPositions = std::array<int32_t, 16>;

// The controls whose coordinates make up StartPositions, in that order, and
// whether the saved coordinate is the control's top (else its left).
struct StartPositionSource {
  std::size_t control;  // in kMovingControls
  bool top;
};
inline constexpr std::array<StartPositionSource, 16> kStartPositionSources = {{
    {MovingControlIndex("Veicolo_N1"), true},
    {MovingControlIndex("Veicolo_N2"), true},
    {MovingControlIndex("Veicolo_N3"), true},
    {MovingControlIndex("Veicolo_N4"), true},
    {MovingControlIndex("Veicolo_Ma"), false},
    {MovingControlIndex("Veicolo_Mb"), false},
    {MovingControlIndex("m1"), true},
    {MovingControlIndex("g1"), true},
    {MovingControlIndex("ma"), false},
    {MovingControlIndex("ga"), false},
    {MovingControlIndex(WarehouseSite(0).in_transit.name()), false},
    {MovingControlIndex(WarehouseSite(0).days_left.name()), false},
    {MovingControlIndex("mb"), false},
    {MovingControlIndex("gb"), false},
    {MovingControlIndex(WarehouseSite(1).in_transit.name()), false},
    {MovingControlIndex(WarehouseSite(1).days_left.name()), false},
}};

// Where a control stands and how large it is, as the window or its layout
// says.
struct ControlBox {
  int64_t left = 0;
  int64_t top = 0;
  int64_t width = 0;
  int64_t height = 0;
};
using ControlBoxOf = std::function<ControlBox(std::string_view control)>;

// The sixteen start positions, taken from where each source control stands
// now.
StartPositions ReadStartPositions(const PositionStore& positions);

// Lengths in whole pixels: the height of barra_N, the widths of barra_Ma and
// barra_Mb.
struct TrackLengths {
  int32_t shops = 0;
  int32_t warehouse_a = 0;
  int32_t warehouse_b = 0;
};

// The track lengths, measured on the shapes as `box_of` gives them.
TrackLengths ReadTrackLengths(const ControlBoxOf& box_of);

// Places shops 1 to 4, then warehouse A, then B: for each destination its
// offset, then its five controls. A travel time below 2 counts as 2, as in
// the day step. Raises the conversion errors of the cells it parses; the
// destinations before the failing one are already placed.
void PlaceVehicles(const CellStore& cells, const TrackLengths& tracks, const StartPositions& start,
                   PositionStore& positions);

// A run's vehicles: where its moving controls stand, the lengths of their
// tracks, and the coordinates they start from, saved once at start-up.
struct Vehicles {
  PositionStore& positions;
  TrackLengths tracks;
  StartPositions start{};
};

// Saves the start positions from where the moving controls stand now.
void SaveStartPositions(Vehicles& vehicles);

// Places the vehicles from the shipment slots: the last phase of a day.
void PlaceVehicles(const CellStore& cells, Vehicles& vehicles);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_VEHICLE_PLACEMENT_H_
