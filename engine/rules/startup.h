// The program's start-up, the same for the windows and the runner.
#ifndef LORVANE_ENGINE_STARTUP_H_
#define LORVANE_ENGINE_STARTUP_H_

#include "cell_store.h"
#include "host.h"

namespace lorvane {

// Once, when the program starts: the demand generator seeded from the
// host's clock, and the run's recording begun with that seed.
void StartProgram(Host& host);

// Once, at the main window's first activation: the decimal comma set, the
// vehicles' start positions saved, then the scenario window shown modally in
// its creation state; returns when it closes.
void FirstActivation(Host& host);

// The state of a program just started, for playing a run file from its
// beginning in a program that has run: every cell with its starting text and
// first item, the scenario window as it is created (every cell enabled, the
// confirm button shown, the tutor flag off), the vehicles at their start
// positions, no history, the host's own clock, and a recording begun anew.
void RestoreStartupState(CellStore& cells, Host& host);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_STARTUP_H_
