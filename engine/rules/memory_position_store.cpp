/*
 * Fills the in-memory table by asking `place` once for each moving control's starting point.
 */
#include "memory_position_store.h"

namespace lorvane {

MemoryPositionStore::MemoryPositionStore(
    const std::function<ControlPoint(std::string_view)>& place) {
  for (std::size_t i = 0; i < kMovingControls.size(); ++i) points_[i] = place(kMovingControls[i]);
}

}  // namespace lorvane
