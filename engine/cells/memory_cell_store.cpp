/*
 * Keeps one entry per catalogue cell, found by the cell's index, beside an equally long list of
 * write marks stamped from a single counter. Writing a text or selecting an item stamps the cell;
 * enabling a cell or showing a flag does not. Copies to and from other stores go cell by cell
 * through the public operations of CellStore.
 */
#include "memory_cell_store.h"

#include <stdexcept>

namespace lorvane {

namespace {

void ExpectChoiceBox(Cell cell) {
  if (!cell.is_choice_box()) {
    throw std::out_of_range(std::string(cell.name()) + " is not a choice box");
  }
}

}  // namespace

// Filling the entries directly leaves every mark and the counter at 0, so a new store counts as
// unwritten.
MemoryCellStore::MemoryCellStore() : cells_(kCellCount), marks_(kCellCount) {
  for (std::size_t i = 0; i < kCellCount; ++i) {
    const Cell cell = Cell::At(i);
    cells_[i].text = cell.starting_text();
    if (cell.is_choice_box()) cells_[i].item_index = 0;
  }
}

MemoryCellStore& MemoryCellStore::operator=(const MemoryCellStore& other) {
  cells_ = other.cells_;
  visible_ = other.visible_;
  // The counter is not taken from `other` but goes on from this store's own value, so each new
  // mark is above any given before: after 7 writes the first cell gets 8.
  for (std::size_t i = 0; i < kCellCount; ++i) Mark(Cell::At(i));
  return *this;
}

bool MemoryCellStore::GetEnabled(Window window, std::string_view name) const {
  const std::optional<Cell> cell = FindCell(window, name);
  if (!cell) throw std::out_of_range(std::string(name) + " is no cell");
  return GetEnabled(*cell);
}

std::string_view MemoryCellStore::Text(Cell cell) const { return cells_[cell.index()].text; }

void MemoryCellStore::WriteText(Cell cell, std::string_view text) {
  cells_[cell.index()].text.assign(text);
  Mark(cell);
}

int MemoryCellStore::ItemIndex(Cell choice) const {
  ExpectChoiceBox(choice);
  return cells_[choice.index()].item_index;
}

void MemoryCellStore::SelectItem(Cell choice, int index) {
  ExpectChoiceBox(choice);
  const auto items = choice.items();
  // The cast keeps the comparison signed; against an unsigned size, -1 would turn into a huge
  // number and be refused. A box of three items accepts -1 to 2.
  if (index < -1 || index >= static_cast<int>(items.size())) {
    throw std::out_of_range(std::string(choice.name()) + " has no item " + std::to_string(index));
  }
  Entry& entry = cells_[choice.index()];
  entry.item_index = index;
  // Index -1 clears the text along with the selection.
  entry.text = index < 0 ? std::string_view() : items[static_cast<std::size_t>(index)];
  Mark(choice);
}

void MemoryCellStore::Enable(Cell cell, bool enabled) { cells_[cell.index()].enabled = enabled; }

bool MemoryCellStore::Visible(VisibleFlag flag) const {
  // The flag's value is the array index, so it must stay below the size of kVisibleFlags.
  return visible_[static_cast<std::size_t>(flag)];
}

void MemoryCellStore::Show(VisibleFlag flag, bool visible) {
  visible_[static_cast<std::size_t>(flag)] = visible;
}

MemoryCellStore MemoryCellStore::TextsOf(const CellStore& from) {
  MemoryCellStore copy;
  for (std::size_t i = 0; i < kCellCount; ++i) {
    const Cell cell = Cell::At(i);
    if (cell.is_choice_box()) copy.SetItemIndex(cell, from.GetItemIndex(cell));
    copy.SetText(cell, from.GetText(cell));
  }
  return copy;
}

void MemoryCellStore::CopyTo(CellStore& to) const {
  for (std::size_t i = 0; i < kCellCount; ++i) {
    const Cell cell = Cell::At(i);
    // The item first: selecting it writes its text, which the cell's own
    // text then replaces.
    if (cell.is_choice_box()) to.SetItemIndex(cell, ItemIndex(cell));
    to.SetText(cell, Text(cell));
    // Only scenario cells pass on their enabled flag; main-window cells keep the one they have in
    // `to`.
    if (cell.window() == Window::Dati) to.SetEnabled(cell, GetEnabled(cell));
  }
  for (VisibleFlag flag : kVisibleFlags) to.SetVisible(flag, Visible(flag));
}

}  // namespace lorvane
