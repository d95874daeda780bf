// A graded file of a class as the runner prints it with --grade: one JSON
// object a line.
#ifndef LORVANE_BATCH_GRADED_FILE_JSON_H_
#define LORVANE_BATCH_GRADED_FILE_JSON_H_

#include <string>

#include "class_grading.h"

namespace lorvane::batch {

// What a line holds besides the figures of every grading.
struct GradedFileKeys {
  bool marks = false;     // "mark": the run's mark on the teacher's scale
  bool previous = false;  // "previous": the student's run of an earlier round
};

// One JSON line's object for `graded`, without the line end.
std::string GradedFileJson(const grading::GradedFile& graded, GradedFileKeys keys = {});

}  // namespace lorvane::batch

#endif  // LORVANE_BATCH_GRADED_FILE_JSON_H_
