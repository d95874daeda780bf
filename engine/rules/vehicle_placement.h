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

namespace lorvane {

// The sixteen saved coordinates, in this order: top of Veicolo_N1 .. _N4;
// left of Veicolo_Ma, Veicolo_Mb; top of m1, g1; left of ma, ga, inv_Ma,
// gg_Ma, mb, gb, inv_Mb, gg_Mb.
using StartPositions = std::array<int32_t, 16>;

// The controls whose coordinates make up StartPositions, in that order, and
// whether the saved coordinate is the control's top (else its left).
struct StartPositionSource {
  std::string_view control;
  bool top;
};
extern const std::array<StartPositionSource, 16> kStartPositionSources;

// Where a control stands: its left and its top.
struct ControlPoint {
  int64_t left = 0;
  int64_t top = 0;
};

// Where a control stands and how large it is, as the window or its layout
// says.
struct ControlBox {
  int64_t left = 0;
  int64_t top = 0;
  int64_t width = 0;
  int64_t height = 0;
};
using ControlBoxOf = std::function<ControlBox(std::string_view control)>;

// The sixteen start positions, taken from where `box_of` says each source
// control stands now.
StartPositions ReadStartPositions(const ControlBoxOf& box_of);

// Lengths in whole pixels: the height of barra_N, the widths of barra_Ma and
// barra_Mb.
struct TrackLengths {
  int32_t shops = 0;
  int32_t warehouse_a = 0;
  int32_t warehouse_b = 0;
};

// The track lengths, measured on the shapes as `box_of` gives them.
TrackLengths ReadTrackLengths(const ControlBoxOf& box_of);

// Receives the new moving coordinate of each control.
class PositionSink {
 public:
  virtual ~PositionSink() = default;
  virtual void SetLeft(std::string_view control, int64_t left) = 0;
  virtual void SetTop(std::string_view control, int64_t top) = 0;
};

// The moving controls of each destination (N1 .. N4, Ma, Mb) besides the
// labels of its in-transit and days-left cells: its vehicle and the captions
// of its "Merce" and "Giorni" labels.
struct MovingGroup {
  std::string_view vehicle, merce, giorni;
};
extern const std::array<MovingGroup, 6> kMovingGroups;

// The names of the 30 moving controls, group by group, each group in the
// order vehicle, "Merce" label, "Giorni" label, in-transit and days-left cell.
std::array<std::string_view, 30> MovingControls();

// Places shops 1 to 4, then warehouse A, then B: for each destination its
// offset, then its five controls. A travel time below 2 counts as 2, as in
// the day step. Raises the conversion errors of the cells it parses; the
// destinations before the failing one are already placed.
void PlaceVehicles(const CellStore& cells, const TrackLengths& tracks, const StartPositions& start,
                   PositionSink& sink);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_VEHICLE_PLACEMENT_H_
