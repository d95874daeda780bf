// The engine's cells served from the controls of the two windows: each cell
// is the control of the same name, looked up in the window's control map.
#ifndef LORVANE_UI_QT_CELL_STORE_H_
#define LORVANE_UI_QT_CELL_STORE_H_

#include <string>
#include <string_view>

#include "cell_store.h"
#include "control_factory.h"

class QWidget;

namespace lorvane::ui {

// Reads and writes the controls themselves, so a cell and its control never
// disagree. Every operation raises std::out_of_range for a name the window
// does not have, and GetItemIndex / SetItemIndex for a control that is no
// choice box.
class QtCellStore : public CellStore {
 public:
  // Both maps must outlive the store.
  QtCellStore(const ControlMap& main_window, const ControlMap& scenario_window);
  QtCellStore(const QtCellStore&) = delete;
  QtCellStore& operator=(const QtCellStore&) = delete;

  // The edit's text, the choice box's text, or the label's caption.
  std::string GetText(Window window, std::string_view name) const override;
  // On a choice box only its text changes; the selected item stays.
  void SetText(Window window, std::string_view name, const std::string& text) override;
  int GetItemIndex(Window window, std::string_view name) const override;
  void SetItemIndex(Window window, std::string_view name, int index) override;
  void SetEnabled(Window window, std::string_view name, bool enabled) override;
  // Whether the control itself is shown, whether or not its window is.
  bool GetVisible(Window window, std::string_view name) const override;
  void SetVisible(Window window, std::string_view name, bool visible) override;

 private:
  QWidget& Control(Window window, std::string_view name) const;

  const ControlMap& main_window_;
  const ControlMap& scenario_window_;
};

}  // namespace lorvane::ui

#endif  // LORVANE_UI_QT_CELL_STORE_H_
