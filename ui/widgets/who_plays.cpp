/*
 * Supplies the kept student, first opening the box if none is kept and this object has not opened
 * it yet.
 */
#include "who_plays.h"

#include "student_dialog.h"
#include "user_settings.h"

namespace lorvane::ui {

Student WhoPlays::ForRunFile(QWidget* parent) {
  if (!asked_ && KeptStudent().empty()) Edit(parent);
  return KeptStudent();
}

void WhoPlays::Edit(QWidget* parent) {
  // Set before the box opens, so cancelling counts as asked too.
  asked_ = true;
  if (const std::optional<Student> student = AskStudent(parent, KeptStudent())) {
    KeepStudent(*student);
  }
}

}  // namespace lorvane::ui
