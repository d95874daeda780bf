// Grading a folder of a class's saved files: every file in it and in its
// sub-folders, each with its grade, the runs of one demand ranked by profit
// and measured against the best plan of that demand. Reads files only: it
// never writes beside them.
#ifndef LORVANE_ENGINE_GRADING_CLASS_GRADING_H_
#define LORVANE_ENGINE_GRADING_CLASS_GRADING_H_

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "currency.h"
#include "file_grade.h"
#include "mark_scale.h"
#include "memory_cell_store.h"

namespace lorvane::grading {

// Lorvane files larger than this are not graded: no run of a class comes
// near it.
inline constexpr std::uintmax_t kLargestGradedBytes = 1024 * 1024;

// A student's run in an earlier round of the class: the file that counted
// for them then, and its figures.
struct PreviousRun {
  std::string file;
  Student student;
  std::optional<Currency> profit;
  std::optional<double> gap;
  std::optional<int> rank;
};

struct GradedFile {
  std::string file;                    // relative to the folder, "/" between names; any bytes
  std::optional<FileGrade> grade;      // none when the file was not read as a Lorvane file
  std::vector<GradingReason> reasons;  // what is wrong with it; none when nothing
  // Counts in the ranking: no flag among the folder's files (another
  // scenario, a student's other file).
  bool ranked = false;
  // Its demand can be compared: the scenario decides it (fixed, or handed
  // out day by day), or another run met the very same.
  bool comparable = false;
  // (best plan's profit − profit) ÷ best plan's profit, when that is a gain;
  // the difference in euro whenever the best plan is known.
  std::optional<double> gap;
  std::optional<Currency> behind_best;
  // (the best rule's profit − profit) ÷ the rule's profit, the rule without
  // hindsight played on the same demand, when that is a gain.
  std::optional<double> rule_gap;
  std::optional<int> rank;  // 1 for the most profit among complete runs; ties share a rank
  // Why each figure is not there, when it is not: for the JSON, the table
  // and the CSV alike.
  std::optional<GradingReason> why_no_profit;
  std::optional<GradingReason> why_no_gap;
  std::optional<GradingReason> why_no_rule_gap;
  std::optional<GradingReason> why_no_rank;
  std::optional<double> mark;           // on the teacher's scale; ranked runs only
  std::optional<PreviousRun> previous;  // the student's run of an earlier round
  std::vector<Currency> profits;        // a played run's profit so far, day by day, day 0 first
};

// The files that play to one scenario (one fingerprint), and what their runs
// are measured against.
struct ScenarioGroup {
  std::string fingerprint;
  // The scenario window as the first of its files, by path, left it.
  MemoryCellStore scenario;
  // For a demand handed to the class, the profits day by day (day 0 first) of
  // the tutor's policy and of the best plan over the days of its longest
  // run; empty when not worked out.
  std::vector<Currency> tutor_profits;
  std::vector<Currency> best_profits;
};

struct ClassGrading {
  std::vector<GradedFile> files;      // sorted by their relative path
  std::vector<ScenarioGroup> groups;  // in the order of their first file
};

// Whether GradeFolder works out the best plan of each demand (the gaps).
enum class BestPlans { kComputed, kSkipped };

// Called after each file is graded: the files graded so far, of those found.
using GradingProgress = std::function<void(std::size_t done, std::size_t found)>;

struct GradingOptions {
  BestPlans best_plans = BestPlans::kComputed;
  // The most days one file may play (see GradeFile), so that no file holds
  // back the others.
  int64_t day_limit = kMostGradedDays;
};

// The files of `folder`, sorted by their relative path, each graded. Symbolic
// links are not followed out of the folder, nor into folders; one to another
// file of the folder is that file, graded once. Never raises for what a file
// holds; a folder that cannot be listed gives what could be. Setting
// `cancel`, from any thread, makes it return soon after, with a grading that
// is not whole; `progress` is called on the grading's thread.
ClassGrading GradeFolder(const std::filesystem::path& folder, const GradingOptions& options,
                         const GradingProgress& progress = {},
                         const std::atomic<bool>* cancel = nullptr);

// Gives each ranked run that has a gap its mark on `scale` (see MarkFor).
void GiveMarks(std::vector<GradedFile>& files, const MarkScale& scale);

// The key by which two files name the same student: the name and the class,
// blanks at either end dropped, blanks between words counted as one space,
// capitals as small letters (of the Latin letters, accented ones included).
std::pair<std::string, std::string> StudentKey(const Student& student);

// Whether `graded` is a run that plays again.
bool IsPlayedRun(const GradedFile& graded);

// "run" or "scenario", as the runner's JSON names a file's kind.
std::string_view KindName(FileKind kind);
// "partita" or "scenario", as the class table names it, marked for
// translation.
std::string_view KindText(FileKind kind);

}  // namespace lorvane::grading

#endif  // LORVANE_ENGINE_GRADING_CLASS_GRADING_H_
