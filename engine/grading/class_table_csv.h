// The class table as CSV, the conventions of the history's CSV: what the
// runner writes with --grade and --csv, and the windows' export of a
// grading, byte for byte the same.
#ifndef LORVANE_ENGINE_GRADING_CLASS_TABLE_CSV_H_
#define LORVANE_ENGINE_GRADING_CLASS_TABLE_CSV_H_

#include <span>
#include <string>

#include "class_grading.h"
#include "translation.h"

namespace lorvane::grading {

// The columns a grading adds when it has them: the marks, an earlier round.
struct ClassTableColumns {
  bool marks = false;
  bool previous = false;
};

// A header row, then a row per file; the headings, the kinds, yes and no and
// the reasons in Italian or as `translate` puts them. File names show as
// ShownName shows them, so that the file is UTF-8 whatever they are. Each
// figure a file has not is an empty field, and a column of its own says why.
std::string ClassTableCsv(std::span<const GradedFile> files, ClassTableColumns columns = {},
                          const Translation& translate = Italian);

}  // namespace lorvane::grading

#endif  // LORVANE_ENGINE_GRADING_CLASS_TABLE_CSV_H_
