// The parts of one run that the rules work on. Each run owns its own, so that
// several runs live side by side without ever touching each other's.
#ifndef LORVANE_ENGINE_RUN_CONTEXT_H_
#define LORVANE_ENGINE_RUN_CONTEXT_H_

#include "cell_store.h"
#include "demand_source.h"
#include "host.h"
#include "run_events.h"
#include "vehicle_placement.h"

namespace lorvane {

struct RunContext {
  CellStore& cells;      // the state of the run, as the windows show it
  Vehicles& vehicles;    // where the vehicles stand
  DemandSource& demand;  // each day's demand
  Host& host;            // boxes, the scenario window, the message pump, a long run's progress
  RunEvents& events;     // whoever follows the run
};

}  // namespace lorvane

#endif  // LORVANE_ENGINE_RUN_CONTEXT_H_
