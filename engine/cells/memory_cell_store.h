// A CellStore held in memory, starting as the windows are created: every cell
// with its starting text, the first item of each choice box selected, every
// scenario cell enabled, conferma shown and Suggerimento_IMG hidden. Used by
// the headless runner and the tests.
#ifndef LORVANE_ENGINE_MEMORY_CELL_STORE_H_
#define LORVANE_ENGINE_MEMORY_CELL_STORE_H_

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cell_store.h"

namespace lorvane {

class MemoryCellStore : public CellStore {
 public:
  MemoryCellStore();
  MemoryCellStore(const MemoryCellStore&) = default;
  // Every cell counts as written: whoever followed this store's writes must
  // look at them all again.
  MemoryCellStore& operator=(const MemoryCellStore& other);

  bool GetEnabled(Cell cell) const { return cells_[cell.index()].enabled; }
  // Raises std::out_of_range for a name the window does not have.
  bool GetEnabled(Window window, std::string_view name) const;

  // Makes `to` hold what this store holds: every text, selected item and
  // enabled flag, and both visible flags.
  void CopyTo(CellStore& to) const;
  // The texts and selected items of every cell of `from`, the rest as
  // created: a copy of a run's cells that work can go on with apart from the
  // run, on another thread.
  static MemoryCellStore TextsOf(const CellStore& from);

  CellWriteMarks WriteMarks() const override { return {marks_, writes_}; }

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

  void Mark(Cell cell) { marks_[cell.index()] = ++writes_; }

  std::vector<Entry> cells_;  // by the cell's index
  std::vector<std::uint64_t> marks_;
  std::uint64_t writes_ = 0;
  std::array<bool, kVisibleFlags.size()> visible_ = {true, false};
};

}  // namespace lorvane

#endif  // LORVANE_ENGINE_MEMORY_CELL_STORE_H_
