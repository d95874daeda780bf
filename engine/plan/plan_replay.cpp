#include "plan_replay.h"

#include <algorithm>
#include <functional>

#include "cell_values.h"
#include "chain_cells.h"
#include "hidden_run.h"
#include "messages.h"
#include "plan_start.h"
#include "suggestion.h"

namespace lorvane::plan {

namespace {

using BeforeStep = std::function<void(CellStore&, std::size_t)>;

// A hidden run of the scenario, confirmed on its own cells to meet `demand`,
// played day by day: before each step `before_step` has the run's cells and
// the day's index (0 for day 1).
class Replay {
 public:
  Replay(const CellStore& scenario, const Demand& demand) : demand_size_(demand.size()) {
    Simulation& run = hidden_.run();
    for (Cell cell : CellsOf(Window::Dati)) run.cells().SetText(cell, scenario.GetText(cell));
    run.GiveDemand(demand);
    run.Click("conferma");
  }

  // Plays up to the end of day `last`, or of the demand.
  void PlayTo(std::size_t last, const BeforeStep& before_step) {
    Simulation& run = hidden_.run();
    for (std::size_t day = run.history().Days().size() - 1; day < last; ++day) {
      before_step(run.cells(), day);
      run.Click("calcolo");
    }
  }
  void PlayAll(const BeforeStep& before_step) { PlayTo(demand_size_, before_step); }

  const CellStore& cells() { return hidden_.run().cells(); }
  std::vector<DayRecord> History() const {
    const std::span<const DayRecord> history = hidden_.run().history().Days();
    return {history.begin(), history.end()};
  }

 private:
  HiddenRun hidden_;
  std::size_t demand_size_;
};

}  // namespace

std::vector<DayRecord> PlayDays(const CellStore& scenario, const Demand& demand,
                                const BeforeStep& before_step) {
  Replay replay(scenario, demand);
  replay.PlayAll(before_step);
  return replay.History();
}

namespace {

void TypeOrders(CellStore& cells, const DayOrders& orders) {
  for (std::size_t i = 0; i < kSites.size(); ++i)
    WriteQuantity(cells, kSites[i].order, orders.orders[i]);
  for (std::size_t k = 0; k < kShopCount; ++k)
    SelectItem(cells, kShops[k].source, orders.sources[k]);
}

// Types each day of `plan` before its step; nothing after its last.
BeforeStep TypedPlan(const Plan& plan) {
  return [&plan](CellStore& cells, std::size_t day) {
    if (day < plan.size()) TypeOrders(cells, plan[day]);
  };
}

void TypeSuggestion(CellStore& cells, std::size_t) { SuggestOrders(cells); }

// The played run `history` replayed on its demand with its orders to the end
// of its day `day`, then `then` called with the run; or why not: no day
// after `day`, or a replay that does not match what was played.
std::string ReplayToDay(const CellStore& scenario, std::span<const DayRecord> history,
                        std::size_t day, const std::function<void(Replay&)>& then) {
  if (day + 1 >= history.size()) return kPlanNoDays;
  Replay replay(scenario, DemandOf(history));
  const Plan played = PlanPlayed(history);
  replay.PlayTo(day, [&](CellStore& cells, std::size_t d) { TypeOrders(cells, played[d]); });
  const std::vector<DayRecord> replayed = replay.History();
  if (!std::equal(replayed.begin(), replayed.end(), history.begin(), history.begin() + day + 1))
    return kPlanRunNotReplayed;
  then(replay);
  return {};
}

// The played run replayed to the end of its day `day`, then continued to its
// last day with `before_step` (its index of the days after `day`, 0 first).
Continuation Continue(const CellStore& scenario, std::span<const DayRecord> history,
                      std::size_t day, const BeforeStep& before_step) {
  Continuation continued;
  continued.error = ReplayToDay(scenario, history, day, [&](Replay& replay) {
    replay.PlayAll([&](CellStore& cells, std::size_t d) { before_step(cells, d - day); });
    continued.days = replay.History();
  });
  return continued;
}

}  // namespace

std::vector<DayRecord> ReplayPlan(const CellStore& scenario, const Demand& demand,
                                  const Plan& plan) {
  return PlayDays(scenario, demand, TypedPlan(plan));
}

std::vector<DayRecord> PlayTutor(const CellStore& scenario, const Demand& demand) {
  return PlayDays(scenario, demand, TypeSuggestion);
}

PlanScenarioReading ReadPlanScenarioAfterDay(const CellStore& scenario,
                                             std::span<const DayRecord> history, std::size_t day) {
  PlanScenarioReading reading;
  const std::string error = ReplayToDay(scenario, history, day, [&](Replay& replay) {
    reading = ReadPlanScenarioOfRun(replay.cells());
  });
  if (!error.empty()) reading.error = error;
  return reading;
}

Continuation ContinueWithTutor(const CellStore& scenario, std::span<const DayRecord> history,
                               std::size_t day) {
  return Continue(scenario, history, day, TypeSuggestion);
}

Continuation ContinueWithPlan(const CellStore& scenario, std::span<const DayRecord> history,
                              std::size_t day, const Plan& plan) {
  return Continue(scenario, history, day, TypedPlan(plan));
}

Plan PlanPlayed(std::span<const DayRecord> history) {
  Plan plan;
  for (const DayRecord& record : history.subspan(history.empty() ? 0 : 1)) {
    DayOrders& orders = plan.emplace_back();
    for (std::size_t i = 0; i < kSites.size(); ++i) {
      orders.orders[i] = record.sites[i].dispatched;
      if (i < kShopCount) orders.sources[i] = record.sites[i].warehouse;
    }
  }
  return plan;
}

Demand DemandOf(std::span<const DayRecord> history) { return DemandMet(history); }

}  // namespace lorvane::plan
