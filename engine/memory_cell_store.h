// A CellStore held in memory, starting as the windows are created: every cell
// with its starting text, the first item of each choice box selected, every
// scenario cell enabled, conferma shown and Suggerimento_IMG hidden. Used by
// the headless runner and the tests.
#ifndef LORVANE_ENGINE_MEMORY_CELL_STORE_H_
#define LORVANE_ENGINE_MEMORY_CELL_STORE_H_

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "cell_store.h"

namespace lorvane {

class MemoryCellStore : public CellStore {
 public:
  MemoryCellStore();

  // Every operation raises std::out_of_range for a name the window does not
  // have (a control without a visible flag, a cell that is no choice box).
  std::string GetText(Window window, std::string_view name) const override;
  void SetText(Window window, std::string_view name, const std::string& text) override;
  int GetItemIndex(Window window, std::string_view name) const override;
  void SetItemIndex(Window window, std::string_view name, int index) override;
  void SetEnabled(Window window, std::string_view name, bool enabled) override;
  bool GetVisible(Window window, std::string_view name) const override;
  void SetVisible(Window window, std::string_view name, bool visible) override;

  bool GetEnabled(Window window, std::string_view name) const;

  bool HasCell(Window window, std::string_view name) const;
  bool IsChoiceBox(Window window, std::string_view name) const;
  // The item list of a choice box.
  std::span<const std::string_view> Items(Window window, std::string_view name) const;

 private:
  struct Cell {
    std::string text;
    int item_index = -1;
    bool enabled = true;
    std::span<const std::string_view> items;  // empty unless a choice box
  };
  using Key = std::pair<Window, std::string>;

  const Cell& Find(Window window, std::string_view name) const;
  Cell& Find(Window window, std::string_view name);
  const Cell& FindChoice(Window window, std::string_view name) const;

  std::map<Key, Cell, std::less<>> cells_;
  std::map<std::string, bool, std::less<>> visible_;  // scenario controls
};

}  // namespace lorvane

#endif  // LORVANE_ENGINE_MEMORY_CELL_STORE_H_
