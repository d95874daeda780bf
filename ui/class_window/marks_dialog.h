// The box "Voti": the teacher's scale of marks for the window "Classe", a
// mark for a run as good as the best plan and a mark at a gap they choose,
// straight between them.
#ifndef LORVANE_UI_MARKS_DIALOG_H_
#define LORVANE_UI_MARKS_DIALOG_H_

#include <optional>

#include "mark_scale.h"

class QWidget;

namespace lorvane::ui {

// What the teacher chose in the box.
struct MarksChoice {
  bool chosen = false;                      // false: cancelled, nothing changes
  std::optional<grading::MarkScale> scale;  // none: no marks
};

// Asks for the scale, starting from `shown` (or 10 at 0 % and 4 at 60 %).
MarksChoice AskMarkScale(QWidget* parent, const std::optional<grading::MarkScale>& shown);

}  // namespace lorvane::ui

#endif  // LORVANE_UI_MARKS_DIALOG_H_
