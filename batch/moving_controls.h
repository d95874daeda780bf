// Where the 30 moving controls of the main window stand when it is created,
// and the lengths of their tracks: the geometry the headless runner places
// the vehicles on.
#ifndef LORVANE_BATCH_MOVING_CONTROLS_H_
#define LORVANE_BATCH_MOVING_CONTROLS_H_

#include <cstdint>
#include <span>
#include <string_view>

#include "vehicle_placement.h"

namespace lorvane::batch {

struct ControlPosition {
  std::string_view name;
  int64_t left;
  int64_t top;
};

// The 30 moving controls at their layout positions, destination by
// destination (shops 1 to 4, warehouse A, warehouse B).
std::span<const ControlPosition> MovingControlsAtStart();

// The lengths of barra_N, barra_Ma and barra_Mb in the layout.
TrackLengths LayoutTrackLengths();

}  // namespace lorvane::batch

#endif  // LORVANE_BATCH_MOVING_CONTROLS_H_
