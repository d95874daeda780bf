// The parts of a run held in memory, for runs played out of sight: the
// runner's, the tutor's policy and the plans replayed beside a student's run,
// a class of saved runs.
#ifndef LORVANE_ENGINE_IN_MEMORY_RUN_H_
#define LORVANE_ENGINE_IN_MEMORY_RUN_H_

#include <functional>
#include <string_view>

#include "simulation.h"

namespace lorvane {

// Cells with their starting texts, and the moving controls where `place` puts
// them at first, on tracks of `tracks`; by default every control at the
// origin on tracks of no length, for a run whose vehicles nobody sees.
Simulation::Parts InMemoryParts(const std::function<ControlPoint(std::string_view)>& place = {},
                                TrackLengths tracks = {});

}  // namespace lorvane

#endif  // LORVANE_ENGINE_IN_MEMORY_RUN_H_
