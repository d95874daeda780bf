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

#include "folded_name.h"
#include "hidden_run.h"
#include "run_comparison.h"
#include "translation.h"
#include "whole_file.h"

namespace lorvane::grading {

namespace fs = std::filesystem;

namespace {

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

GradingReason Reason(GradingProblem problem) { return GradingReason{problem}; }

// What keeps the symbolic link `found` from being read as a file of its own,
// if anything: it leads out of the folder, back to itself, to nothing, or to
// another file of the folder.
std::optional<GradingReason> ProblemOfLink(const Found& found, const fs::path& inside,
                                           const std::vector<Found>& listed) {
  std::error_code error;
  const fs::path target = fs::weakly_canonical(found.path, error);
  if (error == std::errc::too_many_symbolic_link_levels) {
    return Reason(GradingProblem::kLinkLoop);
  }
  const auto [end, ignored] = std::ranges::mismatch(inside, target);
  if (error || end != inside.end()) return Reason(GradingProblem::kLinkOutside);
  const std::string file = target.lexically_relative(inside).generic_string();
  const auto same = std::ranges::find(listed, file, &Found::file);
  if (same != listed.end() && same->file != found.file) {
    return GradingReason{.problem = GradingProblem::kSameFile, .file = file};
  }
  return std::nullopt;
}

// What keeps the file `found` from being read as a Lorvane file, if
// anything.
std::optional<GradingReason> ProblemOfPlace(const Found& found, const fs::path& inside,
                                            const std::vector<Found>& listed) {
  if (found.path.extension() != ".lorvane") return Reason(GradingProblem::kNotLorvaneFile);
  std::error_code error;
  const bool link = fs::is_symlink(fs::symlink_status(found.path, error));
  if (link) {
    if (auto problem = ProblemOfLink(found, inside, listed)) return problem;
  }
  const fs::file_status status = fs::status(found.path, error);
  if (!fs::exists(status)) {
    return link ? Reason(GradingProblem::kBrokenLink)
                : GradingReason{.problem = GradingProblem::kCannotRead, .figure = error.value()};
  }
  if (fs::is_directory(status)) return Reason(GradingProblem::kLinkToFolder);
  if (!fs::is_regular_file(status)) return Reason(GradingProblem::kNotRegularFile);
  return std::nullopt;
}

// What keeps the bytes of a file from being graded, if anything.
std::optional<GradingReason> ProblemOfRead(const FileBytes& read) {
  const auto* problem = std::get_if<ReadProblem>(&read);
  if (problem == nullptr) {
    if (std::get<std::string>(read).empty()) return Reason(GradingProblem::kEmptyFile);
    return std::nullopt;
  }
  switch (problem->kind) {
    case ReadProblem::Kind::kTooLarge:
      return Reason(GradingProblem::kTooLarge);
    case ReadProblem::Kind::kNotRegular:
      return Reason(GradingProblem::kNotRegularFile);
    case ReadProblem::Kind::kCannotRead:
      break;
  }
  return GradingReason{.problem = GradingProblem::kCannotRead, .figure = problem->code};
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

// Where a folder's files are graded from.
struct Place {
  fs::path inside;  // the folder, links resolved
  const std::vector<Found>& listed;
  const GradingOptions& options;
};

GradedFile GradeFound(const Found& found, const Place& place, std::vector<ScenarioGroup>& groups) {
  GradedFile graded;
  graded.file = found.file;
  if (auto problem = ProblemOfPlace(found, place.inside, place.listed)) {
    graded.reasons.push_back(*problem);
    return graded;
  }
  const FileBytes read = ReadWholeFile(found.path, kLargestGradedBytes, Readable::kRegularFileOnly);
  if (auto problem = ProblemOfRead(read)) {
    graded.reasons.push_back(*problem);
    return graded;
  }
  HiddenRun hidden({.day_limit = place.options.day_limit});
  hidden.StartAsTheProgramDoes();
  graded.grade = GradeFile(std::get<std::string>(read), hidden);
  if (graded.grade->reason) graded.reasons.push_back(*graded.grade->reason);
  graded.ranked = true;
  if (!graded.grade->replays) return graded;
  GroupOf(groups, graded.grade->fingerprint, hidden.run().cells());
  if (IsPlayedRun(graded)) {
    for (const DayRecord& day : hidden.run().history().Days()) graded.profits.push_back(day.profit);
  }
  return graded;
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
      graded.reasons.push_back(Reason(GradingProblem::kOtherScenario));
      graded.ranked = false;
    }
  }
}

// Runs that name the same student (see StudentKey), whether they play or
// not: all are flagged, and one counts in the ranking, the last by path of
// those that play (the last, when none does).
void FlagSameStudent(std::vector<GradedFile>& files) {
  std::map<std::pair<std::string, std::string>, std::vector<GradedFile*>> by_student;
  for (GradedFile& graded : files) {
    if (!graded.grade || graded.grade->kind == FileKind::kScenario) continue;
    const std::pair<std::string, std::string> key = StudentKey(graded.grade->student);
    if (!key.first.empty()) by_student[key].push_back(&graded);
  }
  for (auto& [student, same] : by_student) {
    if (same.size() < 2) continue;
    const auto playing = std::ranges::find_if(
        same.rbegin(), same.rend(), [](const GradedFile* run) { return IsPlayedRun(*run); });
    const GradedFile* counted = playing == same.rend() ? same.back() : *playing;
    for (GradedFile* graded : same) {
      graded->reasons.push_back(
          GradingReason{.problem = GradingProblem::kSameStudent,
                        .file = graded == counted ? std::string() : counted->file});
      if (graded != counted) graded->ranked = false;
    }
  }
}

// The runs of one demand: of one scenario, that met the same demand over
// the days they played.
using DemandKey = std::pair<std::string, std::string>;

DemandKey DemandOf(const GradedFile& graded) {
  return {graded.grade->fingerprint, graded.grade->demand_met};
}

// A played run with at least one day, whose demand can be set beside others.
bool HasDays(const GradedFile& graded) { return IsPlayedRun(graded) && graded.grade->days > 0; }

bool IsComplete(const GradedFile& graded) {
  return graded.grade->horizon && graded.grade->days >= *graded.grade->horizon;
}

// A run's demand can be compared when its scenario decided it or another run
// met the very same: only a demand drawn for one run alone cannot.
void FlagComparable(std::vector<GradedFile>& files) {
  std::map<DemandKey, int> met;
  for (const GradedFile& graded : files) {
    if (HasDays(graded)) ++met[DemandOf(graded)];
  }
  for (GradedFile& graded : files) {
    if (!HasDays(graded)) continue;
    const FileGrade& grade = *graded.grade;
    graded.comparable = grade.shared_demand || grade.fixed_demand || met[DemandOf(graded)] > 1;
  }
}

// Ranks the complete runs of each demand by profit, the most first; equal
// profits share a rank.
void Rank(std::vector<GradedFile>& files) {
  std::map<DemandKey, std::vector<GradedFile*>> by_demand;
  for (GradedFile& graded : files) {
    if (graded.ranked && graded.comparable && IsComplete(graded)) {
      by_demand[DemandOf(graded)].push_back(&graded);
    }
  }
  for (auto& [demand, runs] : by_demand) {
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
std::optional<plan::Comparison> CompareFile(const fs::path& source, const GradingOptions& options,
                                            const std::atomic<bool>& cancel) {
  const FileBytes read = ReadWholeFile(source, kLargestGradedBytes, Readable::kRegularFileOnly);
  const auto* text = std::get_if<std::string>(&read);
  if (text == nullptr) return std::nullopt;
  HiddenRun hidden({.day_limit = options.day_limit});
  hidden.StartAsTheProgramDoes();
  if (!GradeFile(*text, hidden).replays) return std::nullopt;
  const RunHistory& history = hidden.run().history();
  return plan::CompareRun(hidden.run().cells(), history.Days(),
                          plan::ComparisonWork(history.Totals().days_played), {}, cancel);
}

std::vector<Currency> ProfitsOf(const plan::ComparedRun& run) {
  std::vector<Currency> profits;
  for (const DayRecord& day : run.days) profits.push_back(day.profit);
  return profits;
}

// The tutor's and the best plan's profits of `comparison`, over `days` days,
// become the references of `group` when they are longer than those it has.
void KeepReferences(ScenarioGroup& group, const plan::Comparison& comparison, int days) {
  if (static_cast<int>(group.tutor_profits.size()) > days) return;
  group.tutor_profits = ProfitsOf(comparison.tutor);
  group.best_profits = comparison.best ? ProfitsOf(*comparison.best) : std::vector<Currency>();
}

// Sets the gap of each of `members` to `best`, the profit of the best plan
// of their demand.
void MeasureAgainst(Currency best, const std::vector<std::size_t>& members,
                    std::vector<GradedFile>& files) {
  for (const std::size_t i : members) {
    GradedFile& graded = files[i];
    graded.behind_best = best - graded.grade->profit;
    graded.gap = plan::GapOf(best, graded.grade->profit);
    if (!graded.gap) graded.why_no_gap = Reason(GradingProblem::kBestNoGain);
  }
}

// Sets the gap of each of `members` to the rule of their demand, or why none.
void MeasureAgainstRule(const plan::Comparison& comparison, const std::vector<std::size_t>& members,
                        std::vector<GradedFile>& files) {
  for (const std::size_t i : members) {
    GradedFile& graded = files[i];
    if (!comparison.rule) {
      graded.why_no_rule_gap = GradingReason{
          .problem = GradingProblem::kRuleCannot,
          .detail = comparison.error.empty() ? comparison.rule_reason : comparison.error};
      continue;
    }
    graded.rule_gap = plan::GapOf(comparison.rule->days.back().profit, graded.grade->profit);
    if (!graded.rule_gap) graded.why_no_rule_gap = Reason(GradingProblem::kRuleNoGain);
  }
}

// Why none of `members` has a gap: the best plan could not be worked out.
void ExplainNoBest(const std::optional<plan::Comparison>& comparison,
                   const std::vector<std::size_t>& members, std::vector<GradedFile>& files) {
  GradingReason why = Reason(GradingProblem::kGradingCancelled);
  if (comparison && comparison->status == plan::PlanStatus::kCannotCompute) {
    why =
        GradingReason{.problem = GradingProblem::kBestCannot,
                      .detail = comparison->error.empty() ? comparison->reason : comparison->error};
  }
  for (const std::size_t i : members) files[i].why_no_gap = why;
}

// The gap of every run of a comparable demand to the best plan of that demand
// over as many days, worked out once for each demand.
void MeasureGaps(ClassGrading& grading, const std::vector<Found>& found,
                 const GradingOptions& options, const std::atomic<bool>& cancel) {
  std::vector<GradedFile>& files = grading.files;
  std::map<DemandKey, std::vector<std::size_t>> groups;
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (HasDays(files[i]) && files[i].comparable) groups[DemandOf(files[i])].push_back(i);
  }
  for (const auto& [demand, members] : groups) {
    const std::size_t source =
        *std::ranges::max_element(members, [&](std::size_t a, std::size_t b) {
          return files[a].grade->profit < files[b].grade->profit;
        });
    std::optional<plan::Comparison> comparison;
    if (!cancel) comparison = CompareFile(found[source].path, options, cancel);
    if (comparison) MeasureAgainstRule(*comparison, members, files);
    if (!comparison || !comparison->best || comparison->best->days.empty()) {
      ExplainNoBest(comparison, members, files);
      continue;
    }
    KeepReferences(*std::ranges::find(grading.groups, demand.first, &ScenarioGroup::fingerprint),
                   *comparison, files[source].grade->days);
    MeasureAgainst(comparison->best->days.back().profit, members, files);
  }
}

// The reason among a file's own of the kind `problem`, if it has one.
std::optional<GradingReason> ReasonOf(const GradedFile& graded, GradingProblem problem) {
  const auto found = std::ranges::find(graded.reasons, problem, &GradingReason::problem);
  return found == graded.reasons.end() ? std::nullopt : std::optional(*found);
}

// Why a run has no rank, or a file no run: the first that holds.
GradingReason WhyUnranked(const GradedFile& graded) {
  if (!IsPlayedRun(graded)) return graded.why_no_profit.value_or(Reason(GradingProblem::kNoDays));
  const FileGrade& grade = *graded.grade;
  if (grade.days == 0) return Reason(GradingProblem::kNoDays);
  if (!IsComplete(graded)) {
    return GradingReason{.problem = GradingProblem::kIncomplete,
                         .figure = grade.days,
                         .out_of = grade.horizon.value_or(0)};
  }
  if (!graded.comparable) return Reason(GradingProblem::kOwnDemand);
  if (auto other = ReasonOf(graded, GradingProblem::kOtherScenario)) return *other;
  return ReasonOf(graded, GradingProblem::kSameStudent).value_or(Reason(GradingProblem::kNoDays));
}

// Why a run has no gap, where the best plans left none to say.
GradingReason WhyNoGap(const GradedFile& graded, BestPlans best_plans) {
  if (!HasDays(graded)) return WhyUnranked(graded);
  if (!graded.comparable) return Reason(GradingProblem::kOwnDemand);
  if (best_plans == BestPlans::kSkipped) return Reason(GradingProblem::kBestSkipped);
  return Reason(GradingProblem::kGradingCancelled);
}

// Says why each figure that is not there is not.
void ExplainEmptyFigures(std::vector<GradedFile>& files, BestPlans best_plans) {
  for (GradedFile& graded : files) {
    // A file that plays to no run always says why.
    if (!IsPlayedRun(graded) && !graded.reasons.empty()) {
      graded.why_no_profit = graded.reasons.front();
    }
    if (!graded.rank) graded.why_no_rank = WhyUnranked(graded);
    if (!graded.gap && !graded.why_no_gap) graded.why_no_gap = WhyNoGap(graded, best_plans);
    if (!graded.rule_gap && !graded.why_no_rule_gap)
      graded.why_no_rule_gap = WhyNoGap(graded, best_plans);
  }
}

}  // namespace

ClassGrading GradeFolder(const fs::path& folder, const GradingOptions& options,
                         const GradingProgress& progress, const std::atomic<bool>* cancel) {
  const std::atomic<bool> never{false};
  const std::atomic<bool>& stop = cancel != nullptr ? *cancel : never;
  const std::vector<Found> found = ListFolder(folder);
  std::error_code error;
  const Place place{fs::weakly_canonical(folder, error), found, options};
  ClassGrading grading;
  grading.files.reserve(found.size());
  for (const Found& each : found) {
    if (stop) return grading;
    grading.files.push_back(GradeFound(each, place, grading.groups));
    if (progress) progress(grading.files.size(), found.size());
  }
  FlagOtherScenarios(grading.files);
  FlagSameStudent(grading.files);
  FlagComparable(grading.files);
  Rank(grading.files);
  if (options.best_plans == BestPlans::kComputed) MeasureGaps(grading, found, options, stop);
  ExplainEmptyFigures(grading.files, options.best_plans);
  return grading;
}

void GiveMarks(std::vector<GradedFile>& files, const MarkScale& scale) {
  for (GradedFile& graded : files) {
    if (graded.rank && graded.gap) graded.mark = MarkFor(scale, *graded.gap);
  }
}

std::pair<std::string, std::string> StudentKey(const Student& student) {
  return {FoldedName(student.name), FoldedName(student.group)};
}

bool IsPlayedRun(const GradedFile& graded) {
  return graded.grade && graded.grade->replays && graded.grade->kind == FileKind::kRun &&
         !graded.grade->reason;
}

std::string_view KindName(FileKind kind) { return kind == FileKind::kRun ? "run" : "scenario"; }

std::string_view KindText(FileKind kind) {
  return kind == FileKind::kRun ? LORVANE_TEXT("partita") : LORVANE_TEXT("scenario");
}

}  // namespace lorvane::grading
