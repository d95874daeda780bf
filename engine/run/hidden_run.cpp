/*
 * Builds an unrecorded run in memory; limits_ precedes host_, which reads the cancel flag from it.
 */
#include "hidden_run.h"

#include "in_memory_run.h"

namespace lorvane {

HiddenRun::HiddenRun(HiddenRunLimits limits)
    : limits_(limits), host_(*this), run_(InMemoryParts(), host_, Simulation::Recorded::kNo) {}

void HiddenRun::StartAsTheProgramDoes() {
  run_.Start();
  run_.FirstActivation();
}

}  // namespace lorvane
