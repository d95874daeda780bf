// The engine's only access to the state of a run: the texts, selected items
// and enabled flags of the cells of the two windows, and the visible flags of
// two scenario controls.
#ifndef LORVANE_ENGINE_CELL_STORE_H_
#define LORVANE_ENGINE_CELL_STORE_H_

#include <cstdint>
#include <span>
#include <string_view>

#include "cell_catalog.h"

namespace lorvane {

// For each cell, by its index, a mark that grows each time the cell's text or
// item is written, and the last mark given; `by_cell` is empty for a store
// whose cells change without being written (the windows', where the user
// types). Lets a follower of the run look only at the cells written since it
// last looked.
struct CellWriteMarks {
  std::span<const std::uint64_t> by_cell;
  std::uint64_t last = 0;
};

// A cell is a handle of the catalogue; the operations that take a window and
// a name resolve it first, and raise std::out_of_range for a name the window
// does not have. Texts are UTF-8. The store accepts any text; reading never
// changes a cell and a text written reads back exactly as written. A text
// read is a view that lasts until that cell is next written.
class CellStore {
 public:
  virtual ~CellStore() = default;

  std::string_view GetText(Cell cell) const { return Text(cell); }
  void SetText(Cell cell, std::string_view text) { WriteText(cell, text); }

  // The selected item of a choice box: -1 for none, else its 0-based
  // position. Selecting an item sets the box's text to that item's text.
  int GetItemIndex(Cell choice) const { return ItemIndex(choice); }
  void SetItemIndex(Cell choice, int index) { SelectItem(choice, index); }

  void SetEnabled(Cell cell, bool enabled) { Enable(cell, enabled); }

  bool GetVisible(VisibleFlag flag) const { return Visible(flag); }
  void SetVisible(VisibleFlag flag, bool visible) { Show(flag, visible); }

  // The same addressed by window and name.
  std::string_view GetText(Window window, std::string_view name) const;
  void SetText(Window window, std::string_view name, std::string_view text);
  int GetItemIndex(Window window, std::string_view name) const;
  void SetItemIndex(Window window, std::string_view name, int index);
  void SetEnabled(Window window, std::string_view name, bool enabled);
  bool GetVisible(Window window, std::string_view name) const;
  void SetVisible(Window window, std::string_view name, bool visible);

  virtual CellWriteMarks WriteMarks() const { return {}; }

 private:
  virtual std::string_view Text(Cell cell) const = 0;
  virtual void WriteText(Cell cell, std::string_view text) = 0;
  // Raise std::out_of_range for a cell that is no choice box, and for an
  // index that is neither -1 nor one of its items.
  virtual int ItemIndex(Cell choice) const = 0;
  virtual void SelectItem(Cell choice, int index) = 0;
  virtual void Enable(Cell cell, bool enabled) = 0;
  virtual bool Visible(VisibleFlag flag) const = 0;
  virtual void Show(VisibleFlag flag, bool visible) = 0;
};

}  // namespace lorvane

#endif  // LORVANE_ENGINE_CELL_STORE_H_
