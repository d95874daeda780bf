// Plans played through the engine itself, which is the judge of every figure
// shown for a plan: a run of a scenario on its own cells, meeting a given
// demand, with each day's orders typed into their cells before its step.
#ifndef LORVANE_ENGINE_PLAN_PLAN_REPLAY_H_
#define LORVANE_ENGINE_PLAN_PLAN_REPLAY_H_

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "cell_store.h"
#include "day_record.h"
#include "plan.h"

namespace lorvane::plan {

// The history (day 0 first) of a run of the scenario that `scenario`'s
// scenario window holds, confirmed, meeting `demand`, with `before_step`
// called with the run's cells and the day's index (0 for day 1) before each
// step: the one way every policy and plan is played. Raises the engine's
// errors.
std::vector<DayRecord> PlayDays(const CellStore& scenario, const Demand& demand,
                                const std::function<void(CellStore&, std::size_t)>& before_step);

// The history (day 0 first) of a run of the scenario that `scenario`'s
// scenario window holds, confirmed, meeting `demand`, with each day of `plan`
// typed before its step. Raises the engine's errors.
std::vector<DayRecord> ReplayPlan(const CellStore& scenario, const Demand& demand,
                                  const Plan& plan);

// The same run with the tutor's suggestion typed before each day of `demand`.
std::vector<DayRecord> PlayTutor(const CellStore& scenario, const Demand& demand);

// The plan a played run amounts to: each day's orders as dispatched, each
// shop's warehouse as chosen for its order (A when it sent none).
Plan PlanPlayed(std::span<const DayRecord> history);

// The demand each shop met on each day of a played run.
Demand DemandOf(std::span<const DayRecord> history);

}  // namespace lorvane::plan

#endif  // LORVANE_ENGINE_PLAN_PLAN_REPLAY_H_
