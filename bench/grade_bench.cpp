// Grading a class: a folder of 100 saved runs of 365 days of one scenario
// handed out with its demand, graded without the best plan (the target: at
// most 2 s). The runs differ in their orders, and one in four is played by
// the tutor's automatic run from a day on.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "class_folder.h"
#include "class_grading.h"

namespace lorvane::batch {
namespace {

using namespace lorvane::testing;

constexpr int kRuns = 100;
constexpr int kDays = 365;

// The folder, made once and removed when the program ends.
class ClassFolder {
 public:
  ClassFolder()
      : folder_(std::filesystem::temp_directory_path() /
                ("lorvane-grade-bench-" + std::to_string(getpid()))) {
    std::filesystem::remove_all(folder_);
    const auto scenario = ClassScenarioLines(7, kDays);
    for (int i = 0; i < kRuns; ++i) {
      StudentPlay play = Ordering("Studente " + std::to_string(i), "3A", i % 10);
      if (i % 4 == 0) {
        play.unlock = true;
        play.automatic_from = 1 + i;
      }
      WriteFile(folder_ / ("run" + std::to_string(i) + ".lorvane"),
                RunFileText(scenario, play, kDays));
    }
  }
  ~ClassFolder() { std::filesystem::remove_all(folder_); }
  const std::filesystem::path& path() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

void BM_GradeClass100x365(benchmark::State& state) {
  static const ClassFolder folder;
  for (auto _ : state) {
    const auto graded =
        plan::GradeFolder(folder.path(), {.best_plans = plan::BestPlans::kSkipped}).files;
    if (graded.size() != kRuns || !graded.front().rank || graded.back().grade->days != kDays) {
      state.SkipWithError("not graded");
    }
    benchmark::DoNotOptimize(graded.data());
  }
}
BENCHMARK(BM_GradeClass100x365)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace lorvane::batch

BENCHMARK_MAIN();
