// Who plays on this computer, as the user's settings keep it (Qt's settings,
// in the desktop's usual place), so that every file and report of the runs
// played here names them.
#ifndef LORVANE_UI_STUDENT_SETTINGS_H_
#define LORVANE_UI_STUDENT_SETTINGS_H_

#include "student.h"

namespace lorvane::ui {

Student KeptStudent();
void KeepStudent(const Student& student);

}  // namespace lorvane::ui

#endif  // LORVANE_UI_STUDENT_SETTINGS_H_
