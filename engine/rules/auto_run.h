// The automatic run: the rest of the horizon played by the tutor's rule.
#ifndef LORVANE_ENGINE_AUTO_RUN_H_
#define LORVANE_ENGINE_AUTO_RUN_H_

#include "cell_store.h"
#include "host.h"

namespace lorvane {

// Plays the days from giorno + 1 to durata, fixed at the start: for each, the
// suggestion, the day step and the message pump, until the host says the run
// should not go on. An error of a pass ends the run there and passes out, the
// days played before it staying.
void PlayAutomaticRun(CellStore& cells, Host& host);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_AUTO_RUN_H_
