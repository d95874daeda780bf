// The engine's cells served from the controls of the two windows: each cell
// is the control of the same name, found once, when the store is made.
#ifndef LORVANE_UI_QT_CELL_STORE_H_
#define LORVANE_UI_QT_CELL_STORE_H_

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "cell_store.h"
#include "control_factory.h"

class QWidget;

namespace lorvane::ui {

// Reads and writes the controls themselves, so a cell and its control never
// disagree: a text the user types is the cell's text at once. The UTF-8 text
// of every cell is kept beside its control, so that a read hands out a view
// without converting.
class QtCellStore : public CellStore {
 public:
  // Both maps must outlive the store. Raises std::out_of_range when a window
  // lacks the control of one of its cells or flags.
  QtCellStore(const ControlMap& main_window, const ControlMap& scenario_window);
  QtCellStore(const QtCellStore&) = delete;
  QtCellStore& operator=(const QtCellStore&) = delete;

 private:
  // The edit's text, the choice box's text, or the label's caption.
  std::string_view Text(Cell cell) const override;
  // On a choice box only its text changes; the selected item stays.
  void WriteText(Cell cell, std::string_view text) override;
  int ItemIndex(Cell choice) const override;
  void SelectItem(Cell choice, int index) override;
  void Enable(Cell cell, bool enabled) override;
  // Whether the control itself is shown, whether or not its window is.
  bool Visible(VisibleFlag flag) const override;
  void Show(VisibleFlag flag, bool visible) override;

  // Keeps the kept text of cell `index` in step with its control.
  void FollowUserEdits(std::size_t index);

  std::vector<QWidget*> controls_;  // by the cell's index
  std::vector<std::string> texts_;  // by the cell's index
  std::array<QWidget*, kVisibleFlags.size()> flags_ = {};
};

}  // namespace lorvane::ui

#endif  // LORVANE_UI_QT_CELL_STORE_H_
