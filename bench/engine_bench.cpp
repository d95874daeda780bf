// How fast the engine plays, on the in-memory cell store: one day step, one
// suggestion, a whole automatic run of the default scenario, the tutor's
// policy and a plan replayed on the same days, going back from the end of a
// run to an earlier day against playing it to that day, and the floor of a
// day step (its lookups and conversions done by the standard library alone).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "auto_run.h"
#include "counting_cell_store.h"
#include "day_step.h"
#include "day_step_floor.h"
#include "fake_host.h"
#include "in_memory_run.h"
#include "layout_geometry.h"
#include "memory_cell_store.h"
#include "memory_position_store.h"
#include "numbers.h"
#include "plan_replay.h"
#include "script.h"
#include "script_player.h"
#include "simulation.h"
#include "suggestion.h"

namespace lorvane::bench {
namespace {

constexpr int kWarmUpDays = 10;

// A run on `cells`, its vehicles on the main window's layout.
std::unique_ptr<Simulation> RunOn(std::unique_ptr<CellStore> cells, FakeHost& host) {
  auto run = std::make_unique<Simulation>(
      Simulation::Parts{std::move(cells),
                        std::make_unique<MemoryPositionStore>(layout::MainWindowPoint),
                        layout::LayoutTrackLengths()},
      host, Simulation::Recorded::kNo);
  run->FixClock(0);
  run->FirstActivation();
  return run;
}

// The default scenario confirmed and played for a few days, its horizon
// moved out of reach: the state every day step of BM_DayStep starts from.
void PrepareDayStep(Simulation& run) {
  run.Click("conferma");
  run.cells().SetText(Window::Dati, "durata", "2147483647");
  for (int day = 0; day < kWarmUpDays; ++day) StepDay(run.context());
}

// A run's history holds its days; a run of this many is a long one. The day
// steps of the benchmark start it over at that length, as a new run would,
// so that a step costs what it costs in a run rather than the growth of a
// history of millions of days.
constexpr std::size_t kLongRunDays = 20000;

void BM_DayStep(benchmark::State& state) {
  FakeHost host;
  auto run = RunOn(std::make_unique<MemoryCellStore>(), host);
  PrepareDayStep(*run);
  for (auto _ : state) {
    StepDay(run->context());
    if (run->history().Days().size() == kLongRunDays) run->history().Clear();
  }
}
BENCHMARK(BM_DayStep);

void BM_Suggestion(benchmark::State& state) {
  FakeHost host;
  auto run = RunOn(std::make_unique<MemoryCellStore>(), host);
  PrepareDayStep(*run);
  for (auto _ : state) SuggestOrders(run->cells());
}
BENCHMARK(BM_Suggestion);

void BM_AutoRun200(benchmark::State& state) {
  FakeHost host;
  for (auto _ : state) {
    state.PauseTiming();
    auto run = RunOn(std::make_unique<MemoryCellStore>(), host);
    run->Click("conferma");
    state.ResumeTiming();
    PlayAutomaticRun(run->context());
  }
}
BENCHMARK(BM_AutoRun200);

// The demand the automatic run of the default scenario meets: the ceiling,
// every day of its 200.
plan::Demand DefaultDemand(const CellStore& cells) {
  const Quantity ceiling = ParseQuantity(cells.GetText(kParameters.demand_ceiling));
  return plan::Demand(static_cast<std::size_t>(ParseQuantity(cells.GetText(kParameters.horizon))),
                      {ceiling, ceiling, ceiling, ceiling});
}

// The tutor's policy replayed on the same 200 days as BM_AutoRun200, as a
// comparison replays it: its run made, confirmed and played, history and all.
void BM_PlayTutor200(benchmark::State& state) {
  const MemoryCellStore cells;
  const plan::Demand demand = DefaultDemand(cells);
  for (auto _ : state) benchmark::DoNotOptimize(plan::PlayTutor(cells, demand));
}
BENCHMARK(BM_PlayTutor200);

// The plan the tutor's policy amounts to, typed day by day on the same days.
void BM_ReplayPlan200(benchmark::State& state) {
  const MemoryCellStore cells;
  const plan::Demand demand = DefaultDemand(cells);
  const plan::Plan tutor = plan::PlanPlayed(plan::PlayTutor(cells, demand));
  for (auto _ : state) benchmark::DoNotOptimize(plan::ReplayPlan(cells, demand, tutor));
}
BENCHMARK(BM_ReplayPlan200);

// A run of 365 days typed day by day, each day's orders different: the
// recording that going back plays again, a line or two a day.
std::string TypedRun(int days) {
  std::string script = "seed 11\nset Dati durata 365\nselect Dati TipoVendite 1\nclick conferma\n";
  for (int day = 1; day <= days; ++day) {
    script += "set MenuGEN ordine_N" + std::to_string(1 + day % 4) + " " +
              std::to_string(4 + day % 9) + "\nclick calcolo\n";
  }
  return script;
}

// The runner's way of playing a script: a recorded run, started as the
// program starts.
std::unique_ptr<Simulation> Played(const std::string& script, FakeHost& host) {
  auto run = std::make_unique<Simulation>(InMemoryParts(), host, Simulation::Recorded::kYes);
  run->Start();
  run->FirstActivation();
  SilentOutput quiet;
  const auto parsed = ParseScript(script);
  for (const ScriptCommand& command : std::get<std::vector<ScriptCommand>>(parsed))
    PlayCommand(command, *run, quiet);
  return run;
}

// Going back from the end of a 365-day run to day N (the argument), against
// the runner playing the same run to that day.
void BM_GoBackFrom365(benchmark::State& state) {
  FakeHost host;
  const std::string whole = TypedRun(365);
  for (auto _ : state) {
    state.PauseTiming();
    auto run = Played(whole, host);
    state.ResumeTiming();
    if (!run->GoBackTo(state.range(0))) state.SkipWithError("did not go back");
  }
}
BENCHMARK(BM_GoBackFrom365)->Arg(100)->Arg(364);

void BM_PlayTo(benchmark::State& state) {
  FakeHost host;
  const std::string script = TypedRun(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(Played(script, host));
}
BENCHMARK(BM_PlayTo)->Arg(100)->Arg(364);

// The lookups and conversions of kDayStepOps: each lookup a find by name in a
// hash map, each parse std::from_chars, each format std::to_chars.
class Floor {
 public:
  Floor() {
    for (const FloorOp& op : kDayStepOps) {
      cells_.emplace(op.cell, op.text);
      ops_.push_back({op.kind, op.cell, op.text});
    }
  }

  void Run() {
    char buffer[32];
    for (const Op& op : ops_) {
      const auto cell = cells_.find(op.cell);
      benchmark::DoNotOptimize(cell);
      const char* first = op.text.data();
      const char* last = first + op.text.size();
      switch (op.kind) {
        case kReadQuantity: {
          int32_t value = 0;
          benchmark::DoNotOptimize(std::from_chars(first, last, value));
          benchmark::DoNotOptimize(value);
          break;
        }
        case kReadMoney: {
          double value = 0;
          benchmark::DoNotOptimize(std::from_chars(first, last, value));
          benchmark::DoNotOptimize(value);
          break;
        }
        case kWriteQuantity:
          benchmark::DoNotOptimize(std::to_chars(buffer, buffer + sizeof buffer, op.quantity));
          break;
        case kWriteMoney:
          benchmark::DoNotOptimize(std::to_chars(buffer, buffer + sizeof buffer, op.money));
          break;
        case kReadText:
        case kWriteText:
          break;
      }
      benchmark::ClobberMemory();
    }
  }

 private:
  // An op with its key and the value it writes, made before timing starts.
  struct Op {
    Op(FloorKind kind, const char* cell, const char* text) : kind(kind), cell(cell), text(text) {
      std::from_chars(text, text + this->text.size(), quantity);
      std::from_chars(text, text + this->text.size(), money);
    }
    FloorKind kind;
    std::string cell;
    std::string text;
    int32_t quantity = 0;
    double money = 0;
  };

  std::unordered_map<std::string, std::string> cells_;
  std::vector<Op> ops_;
};

// Follows nothing: the floor counts what the rules read and write alone.
class NoFollowers : public RunEvents {
 public:
  void ScenarioConfirmed(const CellStore&) override {}
  void ScenarioRefused(ErrorKind) override {}
  void RunCleared() override {}
  void DayEnded(const CellStore&, const DayOutcome&) override {}
  void AutomaticPassBegins() override {}
  void AutomaticPassEnded() override {}
};

// True when one day step, counted, still makes the reads and writes that the
// floor's list holds.
bool FloorMatchesADayStep() {
  FakeHost host;
  auto counting = std::make_unique<CountingCellStore>();
  CountingCellStore& cells = *counting;
  auto run = RunOn(std::move(counting), host);
  PrepareDayStep(*run);
  NoFollowers nobody;
  RunContext rules_alone{cells, run->context().vehicles, run->context().demand, host, nobody};
  cells.reads = cells.writes = 0;
  StepDay(rules_alone);
  const auto is_read = [](const FloorOp& op) { return op.kind <= kReadText; };
  const auto reads = std::ranges::count_if(kDayStepOps, is_read);
  return cells.reads == reads && cells.writes == std::ssize(kDayStepOps) - reads;
}

void BM_Floor(benchmark::State& state) {
  if (!FloorMatchesADayStep()) {
    state.SkipWithError("the floor's list no longer matches a day step: record it again");
    return;
  }
  Floor floor;
  for (auto _ : state) floor.Run();
}
BENCHMARK(BM_Floor);

}  // namespace
}  // namespace lorvane::bench
