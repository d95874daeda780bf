// The travel time of a supply link as the day step and the vehicles use it.
#ifndef LORVANE_ENGINE_TRAVEL_TIME_H_
#define LORVANE_ENGINE_TRAVEL_TIME_H_

#include <algorithm>

#include "cell_values.h"
#include "chain_cells.h"

namespace lorvane {

// A travel time below this is taken as this, so that every shipment arrives
// and no vehicle divides its track by zero.
inline constexpr Quantity kShortestTravelTime = 2;

// Parses the link's travel time and applies the shortest travel time. Raises
// the conversion error of ParseQuantity.
inline Quantity ReadTravelTime(const CellStore& cells, const Link& link) {
  return std::max(ReadQuantity(cells, link.travel_time), kShortestTravelTime);
}

}  // namespace lorvane

#endif  // LORVANE_ENGINE_TRAVEL_TIME_H_
