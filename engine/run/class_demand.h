// The demand handed to a whole class with its scenario: every shop's demand
// on every day of the horizon, drawn once as the scenario's demand type draws
// it, so that every run started from the scenario meets the very same demand
// and the runs of a class can be compared.
#ifndef LORVANE_ENGINE_CLASS_DEMAND_H_
#define LORVANE_ENGINE_CLASS_DEMAND_H_

#include <string>
#include <variant>
#include <vector>

#include "cell_store.h"
#include "demand_source.h"

namespace lorvane {

// The longest horizon whose demand a scenario file carries.
inline constexpr Quantity kLongestClassHorizon = 100'000;

// Why a scenario's demand cannot be drawn for a class.
enum class ClassDemandProblem {
  kNotRandom,  // the demand type is not "variabili" or "casuali": every run meets the same anyway
  kNoHorizon,  // the horizon does not read as a whole number from 1
  kTooLong,    // longer than kLongestClassHorizon
  kNoCeiling,  // the demand ceiling does not read as a whole number
};

// Whether the demand type of `scenario`'s scenario window draws the demand
// ("variabili" or "casuali"): only such a demand is handed to a class.
bool DrawsDemand(const CellStore& scenario);

// The demand of days 1 to the horizon of the scenario that `scenario`'s
// scenario window holds, drawn from `seed` (and, for "casuali", from the
// clock day by day), or why there is none.
std::variant<std::vector<ShopDemands>, ClassDemandProblem> DrawClassDemand(
    const CellStore& scenario, uint32_t seed);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_CLASS_DEMAND_H_
