// Grading a folder of a class's saved files: every file in it and in its
// sub-folders, each with its grade, the runs of one demand ranked by profit
// and measured against the best plan of that demand. Reads files only: it
// never writes beside them.
#ifndef LORVANE_BATCH_CLASS_GRADING_H_
#define LORVANE_BATCH_CLASS_GRADING_H_

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "file_grade.h"

namespace lorvane::batch {

// Lorvane files larger than this are not graded: no run of a class comes
// near it.
inline constexpr std::uintmax_t kLargestGradedBytes = 1024 * 1024;

struct GradedFile {
  std::string file;                // relative to the folder, "/" between names
  std::optional<FileGrade> grade;  // none when the file was not read as a Lorvane file
  std::string error;               // in Italian; empty when none
  bool ranked = false;             // counts in the ranking of its demand
  std::optional<double> gap;       // (best plan's profit − profit) ÷ |best plan's profit|
  std::optional<int> rank;         // 1 for the most profit; ties share a rank
};

// Whether GradeFolder works out the best plan of each demand (the gaps).
enum class BestPlans { kComputed, kSkipped };

// The files of `folder`, sorted by their relative path, each graded. Symbolic
// links are not followed out of the folder, nor into folders. Never raises
// for what a file holds; a folder that cannot be listed gives what could be.
std::vector<GradedFile> GradeFolder(const std::filesystem::path& folder, BestPlans best_plans);

// One JSON line's object for `graded`, without the line end.
std::string GradedFileJson(const GradedFile& graded);

// The class table as CSV, the conventions of the history's CSV: a header row,
// then a row per file.
std::string ClassTableCsv(std::span<const GradedFile> files);

}  // namespace lorvane::batch

#endif  // LORVANE_BATCH_CLASS_GRADING_H_
