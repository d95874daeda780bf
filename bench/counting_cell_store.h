// A cell store that counts the texts read and written through it, on top of
// an in-memory store: how many lookups an operation makes.
#ifndef LORVANE_BENCH_COUNTING_CELL_STORE_H_
#define LORVANE_BENCH_COUNTING_CELL_STORE_H_

#include "memory_cell_store.h"

namespace lorvane::bench {

class CountingCellStore : public CellStore {
 public:
  MemoryCellStore& inner() { return inner_; }

  int reads = 0;
  int writes = 0;

 private:
  std::string_view Text(Cell cell) const override {
    ++const_cast<CountingCellStore*>(this)->reads;
    return inner_.GetText(cell);
  }
  void WriteText(Cell cell, std::string_view text) override {
    ++writes;
    inner_.SetText(cell, text);
  }
  int ItemIndex(Cell choice) const override { return inner_.GetItemIndex(choice); }
  void SelectItem(Cell choice, int index) override { inner_.SetItemIndex(choice, index); }
  void Enable(Cell cell, bool enabled) override { inner_.SetEnabled(cell, enabled); }
  bool Visible(VisibleFlag flag) const override { return inner_.GetVisible(flag); }
  void Show(VisibleFlag flag, bool visible) override { inner_.SetVisible(flag, visible); }

  MemoryCellStore inner_;
};

}  // namespace lorvane::bench

#endif  // LORVANE_BENCH_COUNTING_CELL_STORE_H_
