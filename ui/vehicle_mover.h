// The window side of the vehicles: saving the start positions of the moving
// controls, and moving them where the engine's placement says.
#ifndef LORVANE_UI_VEHICLE_MOVER_H_
#define LORVANE_UI_VEHICLE_MOVER_H_

#include "cell_store.h"
#include "control_factory.h"
#include "vehicle_placement.h"

namespace lorvane::ui {

// The sixteen coordinates, read from the main window's controls as they
// stand now.
StartPositions SaveStartPositions(const ControlMap& main_window);

// Reads the track lengths from the shapes barra_N, barra_Ma and barra_Mb and
// moves the 30 moving controls by the engine's placement. Raises the
// placement's errors; the destinations placed before an error stay moved.
void MoveVehicles(const CellStore& cells, const ControlMap& main_window,
                  const StartPositions& start);

}  // namespace lorvane::ui

#endif  // LORVANE_UI_VEHICLE_MOVER_H_
