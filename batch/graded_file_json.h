// A graded file of a class as the runner prints it with --grade: one JSON
// object a line.
#ifndef LORVANE_BATCH_GRADED_FILE_JSON_H_
#define LORVANE_BATCH_GRADED_FILE_JSON_H_

#include <string>

#include "class_grading.h"

namespace lorvane::batch {

// One JSON line's object for `graded`, without the line end.
std::string GradedFileJson(const plan::GradedFile& graded);

}  // namespace lorvane::batch

#endif  // LORVANE_BATCH_GRADED_FILE_JSON_H_
