// The program's start-up, the same for the windows and the runner.
#ifndef LORVANE_ENGINE_STARTUP_H_
#define LORVANE_ENGINE_STARTUP_H_

#include "host.h"

namespace lorvane {

// Once, when the program starts: the demand generator seeded from the
// host's clock, and the run's recording begun with that seed.
void StartProgram(Host& host);

// Once, at the main window's first activation: the decimal comma set, the
// vehicles' start positions saved, then the scenario window shown modally in
// its creation state; returns when it closes.
void FirstActivation(Host& host);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_STARTUP_H_
