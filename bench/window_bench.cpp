// How fast the windows follow an automatic run: 200 days played in the real
// windows (offscreen), against 200 repaints of the main window, the least the
// windows must do to show 200 days; and the same run with the charts window
// open, until it shows every day. Then a run of 100 000 days with the charts
// window open against the same run without it, in time and in the resident
// memory each run adds.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QTimer>
#include <fstream>
#include <memory>
#include <string>

#include "named_control.h"
#include "program_windows.h"

namespace lorvane::bench {
namespace {

// The program's windows shown, with the start-up scenario confirmed.
std::unique_ptr<ui::ProgramWindows> ConfirmedWindows() {
  auto windows = std::make_unique<ui::ProgramWindows>();
  ui::TDati& scenario = windows->scenario_window();
  QTimer confirm;
  QObject::connect(&confirm, &QTimer::timeout, [&scenario] {
    if (scenario.isVisible())
      ui::NamedControl<QPushButton>(scenario.Controls(), "conferma").click();
  });
  confirm.start(1);
  windows->Show();
  while (windows->cells().GetText(Window::MenuGEN, "giorno") != "0" || !confirm.isActive() ||
         scenario.isVisible() || windows->cells().GetText(Window::MenuGEN, "Ven_F") == "0") {
    QCoreApplication::processEvents();
  }
  confirm.stop();
  QCoreApplication::processEvents();
  return windows;
}

// Whether the charts window shows every day of the history: its lines reach
// the last one.
bool ChartsCaughtUp(ui::ProgramWindows& windows) {
  const ui::ChartLine* line = windows.tools().charts_window()->charts().Line(
      ui::HistoryCharts::Chart::Stock, QStringLiteral("Magazzino A"));
  const QList<QPointF> points = line->Points();
  return !points.isEmpty() && points.back().x() == windows.run().history().Days().back().day;
}

// The process's resident memory, in bytes.
double ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  double size = 0;
  double resident = 0;
  statm >> size >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// The automatic run of the default scenario over `days` days; with `charts`,
// the charts window open from the start, showing the days in batches as they
// pass. The run is timed to its last day; the charts' last
// batch, shown up to 100 ms later, is waited for untimed. The counter
// "resident_per_day" is the resident memory the run added, to the charts'
// last batch, per day played.
void AutomaticRun(benchmark::State& state, int days, bool charts) {
  double resident_added = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto windows = ConfirmedWindows();
    windows->cells().SetText(Window::Dati, "durata", std::to_string(days));
    if (charts) {
      windows->tools().ShowCharts();
      // Its first showing, all drawn, is no part of the run.
      windows->tools().charts_window()->repaint();
      QCoreApplication::processEvents();
    }
    const double resident_before = ResidentBytes();
    state.ResumeTiming();
    windows->run().Click("Automatico");
    state.PauseTiming();
    while (charts && !ChartsCaughtUp(*windows)) QCoreApplication::processEvents();
    resident_added += ResidentBytes() - resident_before;
    windows.reset();
    state.ResumeTiming();
  }
  state.counters["resident_per_day"] =
      resident_added / static_cast<double>(state.iterations()) / days;
}

void BM_WindowAutoRun200(benchmark::State& state) { AutomaticRun(state, 200, false); }
BENCHMARK(BM_WindowAutoRun200)->Unit(benchmark::kMillisecond);

void BM_WindowAutoRun200WithCharts(benchmark::State& state) { AutomaticRun(state, 200, true); }
BENCHMARK(BM_WindowAutoRun200WithCharts)->Unit(benchmark::kMillisecond);

// A run of 100 000 days takes minutes: one at a time, three times.
constexpr int kLongRunDays = 100000;

void BM_WindowAutoRun100k(benchmark::State& state) { AutomaticRun(state, kLongRunDays, false); }
BENCHMARK(BM_WindowAutoRun100k)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);

void BM_WindowAutoRun100kWithCharts(benchmark::State& state) {
  AutomaticRun(state, kLongRunDays, true);
}
BENCHMARK(BM_WindowAutoRun100kWithCharts)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);

void BM_Repaint200(benchmark::State& state) {
  auto windows = ConfirmedWindows();
  for (auto _ : state) {
    for (int day = 0; day < 200; ++day) windows->main_window().repaint();
  }
}
BENCHMARK(BM_Repaint200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lorvane::bench
