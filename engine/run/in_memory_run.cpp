/*
 * Makes the in-memory stores of a run and hands over their ownership; an empty `place` puts every
 * control at 0, 0.
 */
#include "in_memory_run.h"

#include "memory_cell_store.h"
#include "memory_position_store.h"

namespace lorvane {

Simulation::Parts InMemoryParts(const std::function<ControlPoint(std::string_view)>& place,
                                TrackLengths tracks) {
  const auto origin = [](std::string_view) { return ControlPoint{}; };
  return {std::make_unique<MemoryCellStore>(),
          std::make_unique<MemoryPositionStore>(place ? place : origin), tracks};
}

}  // namespace lorvane
