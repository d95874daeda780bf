// How long reopening a long saved run takes: a run of 100 000 automatic days
// saved by the windows, opened again with "Apri…" and painted, against the
// runner playing the same file without windows, plus that final paint. In
// the processor time of every thread of the process: the windows play a
// file on a thread of their own while they wait.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <fstream>
#include <memory>
#include <sstream>

#include "lorvane_files.h"
#include "program_windows.h"
#include "script_runner.h"
#include "whole_file.h"

namespace lorvane::bench {
namespace {

constexpr int kDays = 100000;

// The windows shown at the start-up state, as when a file is opened at
// start-up: without the scenario window, as the file brings its own scenario.
std::unique_ptr<ui::ProgramWindows> ShownWindows() {
  auto windows = std::make_unique<ui::ProgramWindows>();
  windows->host().SkipNextScenarioWindow();
  bool activated = false;
  windows->main_window().AfterFirstActivation([&activated] { activated = true; });
  windows->Show();
  while (!activated) QCoreApplication::processEvents();
  return windows;
}

// A saved run of kDays automatic days, made by the windows as a student would:
// a script that confirms a scenario of that length and asks for the
// automatic run, opened, then saved.
class SavedRun {
 public:
  SavedRun() {
    const QString script = folder_.filePath(QStringLiteral("script.lorvane"));
    std::ofstream(script.toStdString())
        << "set Dati durata " << kDays << "\nkey conferma T\nclick conferma\nkey calcolo A\n";
    auto windows = ShownWindows();
    ui::OpenLorvaneFile(*windows, script);
    if (!ui::SaveRunFile(*windows, path())) std::abort();
  }
  QString path() const { return folder_.filePath(QStringLiteral("run.lorvane")); }

 private:
  QTemporaryDir folder_;
};

const SavedRun& TheSavedRun() {
  static const SavedRun run;
  return run;
}

void BM_ReopenSavedRun(benchmark::State& state) {
  const QString path = TheSavedRun().path();
  for (auto _ : state) {
    state.PauseTiming();
    auto windows = ShownWindows();
    state.ResumeTiming();
    ui::OpenLorvaneFile(*windows, path);
    windows->main_window().repaint();
    state.PauseTiming();
    if (windows->run().history().Days().back().day != kDays) state.SkipWithError("not played");
    windows.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ReopenSavedRun)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The final paint of the main window showing the reopened run.
void BM_PaintReopenedRun(benchmark::State& state) {
  auto windows = ShownWindows();
  ui::OpenLorvaneFile(*windows, TheSavedRun().path());
  for (auto _ : state) windows->main_window().repaint();
}
BENCHMARK(BM_PaintReopenedRun)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_RunnerPlaysSavedRun(benchmark::State& state) {
  const auto text = ReadWholeFile(TheSavedRun().path().toStdString(), kLargestScriptBytes);
  for (auto _ : state) {
    std::istringstream in(std::get<std::string>(text));
    std::ostringstream out, err;
    if (batch::RunScript(in, out, err) != 0) state.SkipWithError("the runner failed");
  }
}
BENCHMARK(BM_RunnerPlaysSavedRun)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
}  // namespace lorvane::bench
