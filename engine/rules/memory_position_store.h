// A PositionStore held in memory, for runs played out of sight.
#ifndef LORVANE_ENGINE_MEMORY_POSITION_STORE_H_
#define LORVANE_ENGINE_MEMORY_POSITION_STORE_H_

#include <array>
#include <functional>
#include <string_view>

#include "position_store.h"

namespace lorvane {

class MemoryPositionStore : public PositionStore {
 public:
  // Each moving control where `place` says it stands at first.
  explicit MemoryPositionStore(const std::function<ControlPoint(std::string_view)>& place);

  ControlPoint Position(std::size_t control) const override { return points_.at(control); }
  void SetLeft(std::size_t control, int64_t left) override { points_.at(control).left = left; }
  void SetTop(std::size_t control, int64_t top) override { points_.at(control).top = top; }

 private:
  std::array<ControlPoint, kMovingControlCount> points_;  // in the order of kMovingControls
};

}  // namespace lorvane

#endif  // LORVANE_ENGINE_MEMORY_POSITION_STORE_H_
