// The automatic run: the rest of the horizon played by the tutor's rule.
#ifndef LORVANE_ENGINE_AUTO_RUN_H_
#define LORVANE_ENGINE_AUTO_RUN_H_

#include <cstdint>

#include "run_context.h"

namespace lorvane {

// Plays the days from giorno + 1 to durata, fixed at the start: for each, a
// pass: the suggestion, the day step and the message pump, until the host
// says the run should not go on. An error of a pass ends the run there and
// passes out, the days played before it staying.
void PlayAutomaticRun(RunContext& run);

// Plays `passes` passes of an automatic run, as a run played them between
// two actions of the user: how a recorded run keeps its automatic days. The
// passes end after the first one that finds the horizon reached: it shows the
// end of the run once, and the passes after it would change nothing.
void PlayAutomaticPasses(RunContext& run, int64_t passes);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_AUTO_RUN_H_
