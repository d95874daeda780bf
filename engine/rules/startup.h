// The program's start-up, the same for the windows and the runner.
#ifndef LORVANE_ENGINE_STARTUP_H_
#define LORVANE_ENGINE_STARTUP_H_

#include "run_context.h"

namespace lorvane {

// Once, at the main window's first activation: the vehicles' start positions
// saved, then the scenario window shown modally in its creation state;
// returns when it closes.
void FirstActivation(RunContext& run);

// The cells of a program just started: every cell with its starting text and
// first item, and the scenario window as it is created (every cell enabled,
// the confirm button shown, the tutor flag off).
void RestoreStartupCells(CellStore& cells);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_STARTUP_H_
