// The debriefing beside the charts: its title and tables as plain labels in
// a grid, built once, whose texts change as the run goes on. Plain labels
// cost little to redraw many times a second, where rich text would be laid
// out again each time.
#ifndef LORVANE_UI_DEBRIEFING_PANEL_H_
#define LORVANE_UI_DEBRIEFING_PANEL_H_

#include <QWidget>
#include <vector>

#include "run_summary.h"

class QLabel;

namespace lorvane::ui {

class DebriefingPanel : public QWidget {
  Q_OBJECT

 public:
  explicit DebriefingPanel(QWidget* parent = nullptr);

  // Shows the figures of `summary`.
  void Show(const RunSummary& summary);

  // Every text shown, a line each, in reading order.
  QString Text() const;

 private:
  QLabel* title_;
  // The labels of the rows' names and figures, in the order of the tables'
  // rows and cells.
  std::vector<QLabel*> cells_;
  std::vector<QLabel*> shown_;  // every label, in reading order
};

}  // namespace lorvane::ui

#endif  // LORVANE_UI_DEBRIEFING_PANEL_H_
