/*
 * Matches students across two rounds by name and class and writes the result into the rows of the
 * newer round. CompareRounds weighs the scenarios of both rounds before it touches `now`, so a
 * returned problem leaves `now` as it was. Otherwise matched rows get a `previous`, earlier
 * students left over become new rows, and GapChange reads that `previous` back.
 */
#include "class_rounds.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "translation.h"

namespace lorvane::grading {

namespace {

using StudentKeys = std::pair<std::string, std::string>;

// The file that counts for each named student of a round: the last by path
// of their runs that play.
std::map<StudentKeys, const GradedFile*> CountedRuns(const std::vector<GradedFile>& files) {
  std::map<StudentKeys, const GradedFile*> counted;
  for (const GradedFile& graded : files) {
    if (!IsPlayedRun(graded)) continue;
    const StudentKeys key = StudentKey(graded.grade->student);
    // A later file overwrites an earlier one, so `files` must come in path order for the last by
    // path to stand. The pointers lead into `files` and hold only while it does not grow.
    if (!key.first.empty()) counted[key] = &graded;
  }
  return counted;
}

std::set<std::string> ScenariosOf(const std::vector<GradedFile>& files) {
  std::set<std::string> scenarios;
  for (const GradedFile& graded : files) {
    if (IsPlayedRun(graded)) scenarios.insert(graded.grade->scenario_fingerprint);
  }
  return scenarios;
}

PreviousRun PreviousOf(const GradedFile& graded) {
  return {graded.file, graded.grade->student, graded.grade->profit, graded.gap, graded.rank};
}

}  // namespace

std::optional<RoundsProblem> CompareRounds(ClassGrading& now, const ClassGrading& earlier) {
  const std::set<std::string> earlier_scenarios = ScenariosOf(earlier.files);
  if (earlier_scenarios.empty()) return RoundsProblem::kNoEarlierRun;
  const std::set<std::string> now_scenarios = ScenariosOf(now.files);
  // A round with no run that plays passes this test: each named student counted in `earlier` then
  // becomes an absent row. One shared scenario is enough: {A, B} against {B, C} goes on.
  if (!now_scenarios.empty() &&
      std::ranges::none_of(now_scenarios, [&](const std::string& scenario) {
        return earlier_scenarios.contains(scenario);
      })) {
    return RoundsProblem::kDifferentScenarios;
  }
  std::map<StudentKeys, const GradedFile*> unmatched = CountedRuns(earlier.files);
  for (const auto& [student, file] : CountedRuns(now.files)) {
    const auto then = unmatched.find(student);
    if (then == unmatched.end()) continue;
    // The map holds const pointers, so the row is found again by its file name to be written.
    const auto here = std::ranges::find(now.files, file->file, &GradedFile::file);
    here->previous = PreviousOf(*then->second);
    unmatched.erase(then);
  }
  // Erasing the matches left only students with no counted run in `now`. These pointers lead into
  // `earlier`, so growing `now.files` here does not disturb them, provided the two gradings are
  // distinct objects.
  for (const auto& [student, file] : unmatched) {
    GradedFile absent;
    absent.reasons = {GradingReason{GradingProblem::kAbsentNow}};
    absent.why_no_profit = absent.why_no_gap = absent.why_no_rank = absent.reasons.front();
    absent.previous = PreviousOf(*file);
    now.files.push_back(std::move(absent));
  }
  return std::nullopt;
}

std::string_view RoundsProblemText(RoundsProblem problem) {
  switch (problem) {
    case RoundsProblem::kSameFolder:
      return LORVANE_TEXT("il turno precedente è questa stessa cartella: nessun confronto");
    case RoundsProblem::kNoEarlierRun:
      return LORVANE_TEXT(
          "il turno precedente non ha partite che si possano rigiocare: nessun "
          "confronto");
    case RoundsProblem::kDifferentScenarios:
      return LORVANE_TEXT("i due turni sono di scenari diversi: nessun confronto");
  }
  return {};
}

std::optional<double> GapChange(const GradedFile& graded) {
  // A gap of 0.10 after one of 0.25 gives −0.15.
  if (!graded.gap || !graded.previous || !graded.previous->gap) return std::nullopt;
  return *graded.gap - *graded.previous->gap;
}

}  // namespace lorvane::grading
