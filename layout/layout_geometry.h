// The moving parts of the main window as its layout places them: where each
// control stands before anything has moved, the start positions and the track
// lengths that the vehicles are placed with where no window exists.
#ifndef LORVANE_LAYOUT_LAYOUT_GEOMETRY_H_
#define LORVANE_LAYOUT_LAYOUT_GEOMETRY_H_

#include <string_view>

#include "vehicle_placement.h"

namespace lorvane::layout {

// The box of the main window's control `name` as its row gives it. Raises
// std::out_of_range for a name the main window's rows do not have.
ControlBox MainWindowBox(std::string_view name);

// Where the control `name` stands before anything has moved. Raises like
// MainWindowBox.
ControlPoint MainWindowPoint(std::string_view name);

StartPositions LayoutStartPositions();
TrackLengths LayoutTrackLengths();

}  // namespace lorvane::layout

#endif  // LORVANE_LAYOUT_LAYOUT_GEOMETRY_H_
