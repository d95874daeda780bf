// What the files of the best plan's program share, and nothing else includes:
// the program is built in stages, each in a file of its own (the columns and
// balances, the losses, the labels), and read back in another (its
// solutions), around the class PlanModel of plan_model.h.
#ifndef LORVANE_ENGINE_PLAN_MODEL_INTERNAL_H_
#define LORVANE_ENGINE_PLAN_MODEL_INTERNAL_H_

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "chain_cells.h"
#include "linear_program.h"

namespace lorvane::plan::model {

// Warehouse w's place among the sites (kSites).
constexpr std::size_t WarehouseSiteIndex(std::size_t w) { return kShopCount + w; }

// A binary column's value as the plan it stands for takes it.
inline bool Chosen(double value) { return value > 0.5; }
// A whole column's value, rounded.
inline int64_t Whole(double value) { return std::llround(value); }

// Adds `terms`, times `factor`, to `to`.
inline void Append(LinearTerms& to, const LinearTerms& terms, double factor = 1) {
  for (auto [column, value] : terms) to.push_back({column, value * factor});
}

}  // namespace lorvane::plan::model

#endif  // LORVANE_ENGINE_PLAN_MODEL_INTERNAL_H_
