// Who plays, for the files and reports of the runs played in this session:
// the student the user's settings keep, asked for once when a run is first
// saved or reported and none is kept.
#ifndef LORVANE_UI_WHO_PLAYS_H_
#define LORVANE_UI_WHO_PLAYS_H_

#include "student.h"

class QWidget;

namespace lorvane::ui {

class WhoPlays {
 public:
  // The student to name in a run's file, export or report. When none is kept
  // and the box "Studente" has not been shown yet in this session, it asks
  // first, over `parent`, and keeps what is typed; cancelled, the file names
  // nobody and the box does not come again for a file.
  Student ForRunFile(QWidget* parent);

  // "Studente…": the box, filled with the student kept, keeps what is typed;
  // cancelled, it changes nothing.
  void Edit(QWidget* parent);

 private:
  bool asked_ = false;
};

}  // namespace lorvane::ui

#endif  // LORVANE_UI_WHO_PLAYS_H_
