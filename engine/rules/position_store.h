// Where the main window's moving controls stand (the vehicles, their
// captions and the labels of the shipments' cells): the windows move the
// controls themselves, the runner keeps a table. A moving control is its
// place in kMovingControls.
#ifndef LORVANE_ENGINE_POSITION_STORE_H_
#define LORVANE_ENGINE_POSITION_STORE_H_

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "chain_cells.h"

namespace lorvane {

// The moving controls of each destination (N1 .. N4, Ma, Mb) besides the
// labels of its in-transit and days-left cells: its vehicle and the captions
// of its "Merce" and "Giorni" labels.
struct MovingGroup {
  std::string_view vehicle, merce, giorni;
};
inline constexpr std::array<MovingGroup, kSites.size()> kMovingGroups = {{
    {"Veicolo_N1", "m1", "g1"},
    {"Veicolo_N2", "m2", "g2"},
    {"Veicolo_N3", "m3", "g3"},
    {"Veicolo_N4", "m4", "g4"},
    {"Veicolo_Ma", "ma", "ga"},
    {"Veicolo_Mb", "mb", "gb"},
}};

inline constexpr std::size_t kGroupSize = 5;
inline constexpr std::size_t kMovingControlCount = kMovingGroups.size() * kGroupSize;

// The names of the 30 moving controls, group by group, each group in the
// order vehicle, "Merce" label, "Giorni" label, in-transit and days-left cell.
inline constexpr std::array<std::string_view, kMovingControlCount> kMovingControls = [] {
  std::array<std::string_view, kMovingControlCount> names;
  for (std::size_t i = 0; i < kMovingGroups.size(); ++i) {
    const MovingGroup& group = kMovingGroups[i];
    const std::array<std::string_view, kGroupSize> controls = {
        group.vehicle, group.merce, group.giorni, kSites[i].in_transit.name(),
        kSites[i].days_left.name()};
    for (std::size_t c = 0; c < kGroupSize; ++c) names[i * kGroupSize + c] = controls[c];
  }
  return names;
}();

// The place of the moving control `name` in kMovingControls. Raises
// std::out_of_range for a name that is none of them.
constexpr std::size_t MovingControlIndex(std::string_view name) {
  for (std::size_t i = 0; i < kMovingControls.size(); ++i) {
    if (kMovingControls[i] == name) return i;
  }
  throw std::out_of_range("no moving control '" + std::string(name) + "'");
}

// Where a control stands: its left and its top.
struct ControlPoint {
  int64_t left = 0;
  int64_t top = 0;
};

class PositionStore {
 public:
  virtual ~PositionStore() = default;
  // `control` is a place in kMovingControls.
  virtual ControlPoint Position(std::size_t control) const = 0;
  // Moves the control along one axis, leaving the other as it is.
  virtual void SetLeft(std::size_t control, int64_t left) = 0;
  virtual void SetTop(std::size_t control, int64_t top) = 0;
};

}  // namespace lorvane

#endif  // LORVANE_ENGINE_POSITION_STORE_H_
