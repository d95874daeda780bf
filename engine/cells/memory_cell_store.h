// A CellStore held in memory, starting as the windows are created: every cell
// with its starting text, the first item of each choice box selected, every
// scenario cell enabled, conferma shown and Suggerimento_IMG hidden. Used by
// the headless runner and the tests.
#ifndef LORVANE_ENGINE_MEMORY_CELL_STORE_H_
#define LORVANE_ENGINE_MEMORY_CELL_STORE_H_

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "cell_store.h"

namespace lorvane {

class MemoryCellStore : public CellStore {
 public:
  MemoryCellStore();

  bool GetEnabled(Cell cell) const { return cells_[cell.index()].enabled; }
  // Raises std::out_of_range for a name the window does not have.
  bool GetEnabled(Window window, std::string_view name) const;

  // Makes `to` hold what this store holds: every text, selected item and
  // enabled flag, and both visible flags.
  void CopyTo(CellStore& to) const;

 private:
  struct Entry {
    std::string text;
    int item_index = -1;
    bool enabled = true;
  };

  std::string_view Text(Cell cell) const override;
  void WriteText(Cell cell, std::string_view text) override;
  int ItemIndex(Cell choice) const override;
  void SelectItem(Cell choice, int index) override;
  void Enable(Cell cell, bool enabled) override;
  bool Visible(VisibleFlag flag) const override;
  void Show(VisibleFlag flag, bool visible) override;

  std::vector<Entry> cells_;  // by the cell's index
  std::array<bool, kVisibleFlags.size()> visible_ = {true, false};
};

}  // namespace lorvane

#endif  // LORVANE_ENGINE_MEMORY_CELL_STORE_H_
