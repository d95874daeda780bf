/*
 * Keeps the cells in a map by window and name, and the visible flags in a second map by name
 * alone. The constructor fills both, and the setters change values without adding entries, so the
 * set of names stays fixed. Access to a cell goes through Find, or through FindChoice where an
 * item list is needed, and these throw for a name that does not fit.
 */
#include "memory_cell_store.h"

#include <stdexcept>

#include "cell_catalog.h"

namespace lorvane {

namespace {

std::string Describe(Window window, std::string_view name) {
  return std::string(WindowName(window)) + " has no cell " + std::string(name);
}

}  // namespace

MemoryCellStore::MemoryCellStore() {
  for (Window window : {Window::MenuGEN, Window::Dati}) {
    for (const CellDefault& cell : CellsOf(window)) {
      // Starts every cell as a plain one, with index -1 and no items; the next loop makes some of
      // them choice boxes and needs them to be in the map already.
      cells_[{window, std::string(cell.name)}] = Cell{std::string(cell.text), -1, true, {}};
    }
  }
  for (const ChoiceBox& box : ChoiceBoxes()) {
    Cell& cell = Find(box.window, box.name);
    cell.items = box.items;
    // Only the index is set here: the text stays the starting text given above.
    cell.item_index = 0;
  }
  visible_[std::string(kConferma)] = true;
  visible_[std::string(kSuggerimentoImg)] = false;
}

const MemoryCellStore::Cell& MemoryCellStore::Find(Window window, std::string_view name) const {
  auto it = cells_.find(std::make_pair(window, std::string(name)));
  if (it == cells_.end()) throw std::out_of_range(Describe(window, name));
  return it->second;
}

MemoryCellStore::Cell& MemoryCellStore::Find(Window window, std::string_view name) {
  // Shares the const lookup. Casting const away is allowed because this overload runs on a
  // non-const store, whose cells are not const either.
  return const_cast<Cell&>(std::as_const(*this).Find(window, name));
}

const MemoryCellStore::Cell& MemoryCellStore::FindChoice(Window window,
                                                         std::string_view name) const {
  const Cell& cell = Find(window, name);
  // A non-empty item list is what marks a choice box.
  if (cell.items.empty()) {
    throw std::out_of_range(std::string(name) + " is not a choice box");
  }
  return cell;
}

std::string MemoryCellStore::GetText(Window window, std::string_view name) const {
  return Find(window, name).text;
}

void MemoryCellStore::SetText(Window window, std::string_view name, const std::string& text) {
  // Leaves item_index as it is, even for a choice box; SetItemIndex changes both.
  Find(window, name).text = text;
}

int MemoryCellStore::GetItemIndex(Window window, std::string_view name) const {
  return FindChoice(window, name).item_index;
}

void MemoryCellStore::SetItemIndex(Window window, std::string_view name, int index) {
  Cell& cell = const_cast<Cell&>(FindChoice(window, name));
  // Index -1 selects nothing and empties the text. With three items, -1 to 2 pass and 3 throws
  // before anything is changed. The size is cast to int so that -1 is not compared as a huge
  // unsigned number.
  if (index < -1 || index >= static_cast<int>(cell.items.size())) {
    throw std::out_of_range(std::string(name) + " has no item " + std::to_string(index));
  }
  cell.item_index = index;
  cell.text = index < 0 ? std::string() : std::string(cell.items[index]);
}

void MemoryCellStore::SetEnabled(Window window, std::string_view name, bool enabled) {
  Find(window, name).enabled = enabled;
}

bool MemoryCellStore::GetEnabled(Window window, std::string_view name) const {
  return Find(window, name).enabled;
}

bool MemoryCellStore::GetVisible(Window window, std::string_view name) const {
  auto it = visible_.find(name);
  // The map's keys hold no window, so the window is checked here: only Dati has visible flags.
  if (window != Window::Dati || it == visible_.end()) {
    throw std::out_of_range(std::string(name) + " has no visible flag");
  }
  return it->second;
}

void MemoryCellStore::SetVisible(Window window, std::string_view name, bool visible) {
  auto it = visible_.find(name);
  if (window != Window::Dati || it == visible_.end()) {
    throw std::out_of_range(std::string(name) + " has no visible flag");
  }
  it->second = visible;
}

bool MemoryCellStore::HasCell(Window window, std::string_view name) const {
  return cells_.find(std::make_pair(window, std::string(name))) != cells_.end();
}

bool MemoryCellStore::IsChoiceBox(Window window, std::string_view name) const {
  // HasCell goes first so that an unknown name gives false instead of the exception from Find.
  return HasCell(window, name) && !Find(window, name).items.empty();
}

std::span<const std::string_view> MemoryCellStore::Items(Window window,
                                                         std::string_view name) const {
  return FindChoice(window, name).items;
}

}  // namespace lorvane
