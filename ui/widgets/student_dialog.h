// The box "Studente" that asks who plays: "Nome e cognome" and "Classe".
#ifndef LORVANE_UI_STUDENT_DIALOG_H_
#define LORVANE_UI_STUDENT_DIALOG_H_

#include <optional>

#include "student.h"

class QWidget;

namespace lorvane::ui {

// Shows the box filled with `now`; the student as typed, or nothing when the
// user cancels.
std::optional<Student> AskStudent(QWidget* parent, const Student& now);

}  // namespace lorvane::ui

#endif  // LORVANE_UI_STUDENT_DIALOG_H_
