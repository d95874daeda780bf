// The folder is listed first, then every file graded on a run of its own;
// what concerns several files (a scenario of the folder, two files of one
// student, the ranking and the best plan of a demand) comes after, from the
// grades alone.
#include "class_grading.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <set>
#include <system_error>
#include <tuple>
#include <utility>

#include "in_memory_run.h"
#include "run_comparison.h"
#include "translation.h"
#include "unseen_host.h"
#include "whole_file.h"

namespace lorvane::plan {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSameStudent = LORVANE_TEXT("due file dello stesso studente");

// A run as the program starts it, out of sight.
class FreshRun {
 public:
  FreshRun() : run_(InMemoryParts(), host_, Simulation::Recorded::kNo) {
    run_.Start();
    run_.FirstActivation();
  }
  Simulation& run() { return run_; }

 private:
  UnseenHost host_;
  Simulation run_;
};

// A file found in the folder: where it is, and its path as listed.
struct Found {
  fs::path path;
  std::string file;
};

std::vector<Found> ListFolder(const fs::path& folder) {
  std::vector<Found> found;
  std::error_code error;
  fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error);
  for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
    std::error_code ignored;
    if (it->is_directory(ignored) && !it->is_symlink(ignored)) continue;
    found.push_back({it->path(), it->path().lexically_relative(folder).generic_string()});
  }
  std::ranges::sort(found, {}, &Found::file);
  return found;
}

// What keeps the file at `path` from being read as a Lorvane file, if
// anything.
std::string ProblemOfPlace(const Found& found, const fs::path& folder) {
  if (found.path.extension() != ".lorvane") return LORVANE_TEXT("non è un file Lorvane");
  std::error_code error;
  if (fs::is_symlink(found.path, error)) {
    std::error_code target_error, folder_error;
    const fs::path target = fs::weakly_canonical(found.path, target_error);
    const fs::path inside = fs::weakly_canonical(folder, folder_error);
    const auto [end, ignored] = std::ranges::mismatch(inside, target);
    if (target_error || folder_error || end != inside.end()) {
      return LORVANE_TEXT("collegamento fuori dalla cartella");
    }
  }
  const fs::file_status status = fs::status(found.path, error);
  if (error || !fs::exists(status)) return LORVANE_TEXT("non si può leggere");
  if (fs::is_directory(status)) return LORVANE_TEXT("collegamento a una cartella");
  if (!fs::is_regular_file(status)) return LORVANE_TEXT("non è un file regolare");
  return {};
}

// The group of `fingerprint`, made with the scenario of `cells` when it is
// the first file of it.
ScenarioGroup& GroupOf(std::vector<ScenarioGroup>& groups, const std::string& fingerprint,
                       const CellStore& cells) {
  const auto found = std::ranges::find(groups, fingerprint, &ScenarioGroup::fingerprint);
  if (found != groups.end()) return *found;
  groups.push_back(ScenarioGroup{fingerprint, MemoryCellStore::TextsOf(cells), {}, {}});
  return groups.back();
}

GradedFile GradeFound(const Found& found, const fs::path& folder,
                      std::vector<ScenarioGroup>& groups) {
  GradedFile graded;
  graded.file = found.file;
  graded.error = ProblemOfPlace(found, folder);
  if (!graded.error.empty()) return graded;
  FileBytes read = ReadWholeFile(found.path, kLargestGradedBytes);
  if (const auto* problem = std::get_if<ReadProblem>(&read)) {
    graded.error = problem->kind == ReadProblem::Kind::kTooLarge
                       ? LORVANE_TEXT("più grande di 1 MiB")
                       : "non si può leggere: " + problem->reason;
    return graded;
  }
  const std::string& text = std::get<std::string>(read);
  if (text.empty()) {
    graded.error = LORVANE_TEXT("file vuoto");
    return graded;
  }
  FreshRun fresh;
  graded.grade = GradeFile(text, fresh.run());
  graded.error = graded.grade->error;
  graded.ranked = graded.grade->replays && graded.grade->kind == FileKind::kRun &&
                  graded.grade->shared_demand && graded.grade->days > 0;
  if (!graded.grade->replays) return graded;
  GroupOf(groups, graded.grade->fingerprint, fresh.run().cells());
  if (IsPlayedRun(graded)) {
    for (const DayRecord& day : fresh.run().history().Days()) graded.profits.push_back(day.profit);
  }
  return graded;
}

void AddError(GradedFile& graded, std::string_view error) {
  graded.error += graded.error.empty() ? std::string(error) : "; " + std::string(error);
}

// When the folder holds scenarios, a run of none of them is of another
// scenario: listed, not ranked.
void FlagOtherScenarios(std::vector<GradedFile>& files) {
  std::set<std::string> scenarios;
  for (const GradedFile& graded : files) {
    if (graded.grade && graded.grade->replays && graded.grade->kind == FileKind::kScenario) {
      scenarios.insert(graded.grade->fingerprint);
    }
  }
  if (scenarios.empty()) return;
  for (GradedFile& graded : files) {
    if (IsPlayedRun(graded) && !scenarios.contains(graded.grade->fingerprint)) {
      AddError(graded, LORVANE_TEXT("partita di un altro scenario"));
      graded.ranked = false;
    }
  }
}

// Runs that name the same student (a name, and the same class), whether they
// play or not: all are flagged, and one counts in the ranking, the last by
// path of those that play (the last, when none does).
void FlagSameStudent(std::vector<GradedFile>& files) {
  std::map<std::pair<std::string, std::string>, std::vector<GradedFile*>> by_student;
  for (GradedFile& graded : files) {
    if (!graded.grade || graded.grade->kind == FileKind::kScenario) continue;
    const Student& student = graded.grade->student;
    if (!student.name.empty()) by_student[{student.name, student.group}].push_back(&graded);
  }
  for (auto& [student, same] : by_student) {
    if (same.size() < 2) continue;
    const auto playing = std::ranges::find_if(
        same.rbegin(), same.rend(), [](const GradedFile* run) { return IsPlayedRun(*run); });
    const GradedFile* counted = playing == same.rend() ? same.back() : *playing;
    for (GradedFile* graded : same) {
      AddError(*graded, std::string(kSameStudent) +
                            (graded == counted ? ": conta questo" : ": conta " + counted->file));
      if (graded != counted) graded->ranked = false;
    }
  }
}

// Ranks the runs of each demand by profit, the most first; equal profits
// share a rank.
void Rank(std::vector<GradedFile>& files) {
  std::map<std::string, std::vector<GradedFile*>> by_demand;
  for (GradedFile& graded : files) {
    if (graded.ranked) by_demand[graded.grade->fingerprint].push_back(&graded);
  }
  for (auto& [fingerprint, runs] : by_demand) {
    for (GradedFile* graded : runs) {
      graded->rank = 1 + static_cast<int>(std::ranges::count_if(runs, [&](const GradedFile* other) {
                       return other->grade->profit > graded->grade->profit;
                     }));
    }
  }
}

// The comparison of `source`'s run with the tutor's policy and the best
// plan, or none when its run cannot be played again. The search is limited by
// its work, never by time, so that a folder grades the same on any machine;
// started from the most profitable run, the plan is never worse than it.
std::optional<Comparison> CompareFile(const fs::path& source, const std::atomic<bool>& cancel) {
  const FileBytes read = ReadWholeFile(source, kLargestGradedBytes);
  const auto* text = std::get_if<std::string>(&read);
  if (text == nullptr) return std::nullopt;
  FreshRun fresh;
  if (!GradeFile(*text, fresh.run()).replays) return std::nullopt;
  const RunHistory& history = fresh.run().history();
  return CompareRun(fresh.run().cells(), history.Days(),
                    ComparisonWork(history.Totals().days_played), {}, cancel);
}

std::vector<Currency> ProfitsOf(const ComparedRun& run) {
  std::vector<Currency> profits;
  for (const DayRecord& day : run.days) profits.push_back(day.profit);
  return profits;
}

// The tutor's and the best plan's profits of `comparison`, over `days` days,
// become the references of `group` when they are longer than those it has.
void KeepReferences(ScenarioGroup& group, const Comparison& comparison, int days) {
  if (static_cast<int>(group.tutor_profits.size()) > days) return;
  group.tutor_profits = ProfitsOf(comparison.tutor);
  group.best_profits = comparison.best ? ProfitsOf(*comparison.best) : std::vector<Currency>();
}

// The gap of every run of a shared demand to the best plan of that demand
// over as many days, worked out once for each demand and number of days.
void MeasureGaps(ClassGrading& grading, const std::vector<Found>& found,
                 const std::atomic<bool>& cancel) {
  std::vector<GradedFile>& files = grading.files;
  std::map<std::pair<std::string, int>, std::vector<std::size_t>> groups;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const GradedFile& graded = files[i];
    if (IsPlayedRun(graded) && graded.grade->shared_demand && graded.grade->days > 0) {
      groups[{graded.grade->fingerprint, graded.grade->days}].push_back(i);
    }
  }
  for (const auto& [demand, members] : groups) {
    if (cancel) return;
    const std::size_t source =
        *std::ranges::max_element(members, [&](std::size_t a, std::size_t b) {
          return files[a].grade->profit < files[b].grade->profit;
        });
    const std::optional<Comparison> comparison = CompareFile(found[source].path, cancel);
    if (!comparison || !comparison->error.empty()) continue;
    KeepReferences(*std::ranges::find(grading.groups, demand.first, &ScenarioGroup::fingerprint),
                   *comparison, demand.second);
    if (!comparison->best || comparison->best->days.empty()) continue;
    const Currency best = comparison->best->days.back().profit;
    for (const std::size_t i : members) files[i].gap = GapOf(best, files[i].grade->profit);
  }
}

}  // namespace

ClassGrading GradeFolder(const fs::path& folder, BestPlans best_plans,
                         const GradingProgress& progress, const std::atomic<bool>* cancel) {
  const std::atomic<bool> never{false};
  const std::atomic<bool>& stop = cancel != nullptr ? *cancel : never;
  const std::vector<Found> found = ListFolder(folder);
  ClassGrading grading;
  grading.files.reserve(found.size());
  for (const Found& each : found) {
    if (stop) return grading;
    grading.files.push_back(GradeFound(each, folder, grading.groups));
    if (progress) progress(grading.files.size(), found.size());
  }
  FlagOtherScenarios(grading.files);
  FlagSameStudent(grading.files);
  Rank(grading.files);
  if (best_plans == BestPlans::kComputed) MeasureGaps(grading, found, stop);
  return grading;
}

bool IsPlayedRun(const GradedFile& graded) {
  return graded.grade && graded.grade->replays && graded.grade->kind == FileKind::kRun;
}

std::string_view KindName(FileKind kind) { return kind == FileKind::kRun ? "run" : "scenario"; }

}  // namespace lorvane::plan
