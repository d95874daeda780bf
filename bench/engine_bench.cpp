// How fast the engine plays: one day step, one suggestion, and a whole
// automatic run of the default scenario, on the in-memory cell store.
#include <benchmark/benchmark.h>

#include "auto_run.h"
#include "day_step.h"
#include "fake_host.h"
#include "memory_cell_store.h"
#include "numbers.h"
#include "scenario.h"
#include "suggestion.h"

namespace lorvane {
namespace {

MemoryCellStore ConfirmedDefaultScenario(FakeHost& host) {
  SetDecimalSeparator(',');
  MemoryCellStore cells;
  ConfirmScenario(cells, host);
  cells.SetText(Window::Dati, "durata", "2147483647");  // never reach the horizon
  return cells;
}

void BM_DayStep(benchmark::State& state) {
  FakeHost host;
  MemoryCellStore cells = ConfirmedDefaultScenario(host);
  for (auto _ : state) StepDay(cells, host);
}
BENCHMARK(BM_DayStep);

void BM_Suggestion(benchmark::State& state) {
  FakeHost host;
  MemoryCellStore cells = ConfirmedDefaultScenario(host);
  for (auto _ : state) SuggestOrders(cells);
}
BENCHMARK(BM_Suggestion);

void BM_AutomaticRunOf200Days(benchmark::State& state) {
  FakeHost host;
  for (auto _ : state) {
    state.PauseTiming();
    MemoryCellStore cells = ConfirmedDefaultScenario(host);
    cells.SetText(Window::Dati, "durata", "200");
    state.ResumeTiming();
    PlayAutomaticRun(cells, host);
  }
}
BENCHMARK(BM_AutomaticRunOf200Days)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lorvane
