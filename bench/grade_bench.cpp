// Grading a class: a folder of 100 saved runs of 365 days of one scenario
// handed out with its demand, graded without the best plan (the target: at
// most 2 s). The runs differ in their orders, and one in four is played by
// the tutor's automatic run from a day on. Then two rounds of a class of 30,
// each graded, and the second also set beside the first (the target: at most
// 1 s more than grading the second alone); and, apart, the best plan of the
// demand of a round, which the grading works out once.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "class_folder.h"
#include "class_grading.h"
#include "class_rounds.h"

namespace lorvane::batch {
namespace {

using namespace lorvane::testing;

constexpr int kRuns = 100;
constexpr int kDays = 365;

// The folder, made once and removed when the program ends.
class ClassFolder {
 public:
  // `runs` runs of a scenario whose demand is drawn from `seed`.
  explicit ClassFolder(const std::string& name, int runs = kRuns, uint32_t seed = 7)
      : folder_(std::filesystem::temp_directory_path() /
                ("lorvane-grade-bench-" + name + "-" + std::to_string(getpid()))) {
    std::filesystem::remove_all(folder_);
    const auto scenario = ClassScenarioLines(seed, kDays);
    for (int i = 0; i < runs; ++i) {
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

constexpr int kRoundRuns = 30;

const ClassFolder& Round(int round) {
  static const ClassFolder first("turno1", kRoundRuns, 8);
  static const ClassFolder second("turno2", kRoundRuns, 9);
  return round == 1 ? first : second;
}

constexpr grading::GradingOptions kWithoutBestPlans{.best_plans = grading::BestPlans::kSkipped};

void BM_GradeClass100x365(benchmark::State& state) {
  static const ClassFolder folder("classe");
  for (auto _ : state) {
    const auto graded =
        grading::GradeFolder(folder.path(), {.best_plans = grading::BestPlans::kSkipped}).files;
    if (graded.size() != kRuns || !graded.front().rank || graded.back().grade->days != kDays) {
      state.SkipWithError("not graded");
    }
    benchmark::DoNotOptimize(graded.data());
  }
}
BENCHMARK(BM_GradeClass100x365)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_GradeRound30x365(benchmark::State& state) {
  for (auto _ : state) {
    const auto graded = grading::GradeFolder(Round(2).path(), kWithoutBestPlans).files;
    if (graded.size() != kRoundRuns) state.SkipWithError("not graded");
    benchmark::DoNotOptimize(graded.data());
  }
}
BENCHMARK(BM_GradeRound30x365)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_GradeTwoRounds30x365(benchmark::State& state) {
  for (auto _ : state) {
    grading::ClassGrading now = grading::GradeFolder(Round(2).path(), kWithoutBestPlans);
    const grading::ClassGrading earlier = grading::GradeFolder(Round(1).path(), kWithoutBestPlans);
    if (grading::CompareRounds(now, earlier) || !now.files.front().previous) {
      state.SkipWithError("not compared");
    }
    benchmark::DoNotOptimize(now.files.data());
  }
}
BENCHMARK(BM_GradeTwoRounds30x365)->Unit(benchmark::kMillisecond)->Iterations(1);

// The best plan of a round's demand, as the grading works it out once.
void BM_BestPlanOfARound365(benchmark::State& state) {
  for (auto _ : state) {
    const auto graded = grading::GradeFolder(Round(2).path(), {}).files;
    if (!graded.front().gap) state.SkipWithError("no gap");
    benchmark::DoNotOptimize(graded.data());
  }
}
BENCHMARK(BM_BestPlanOfARound365)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace lorvane::batch

BENCHMARK_MAIN();
