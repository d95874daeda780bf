/*
 * Resolves a window and a name to a catalogue handle, then hands the operation to the virtual
 * functions that a concrete store implements. Resolution comes first, so an unknown name raises
 * std::out_of_range before the store is read or changed. Visible flags go through a lookup of
 * their own, separate from that of the cells.
 */
#include "cell_store.h"

#include <stdexcept>
#include <string>

namespace lorvane {

namespace {

Cell Resolve(Window window, std::string_view name) {
  // The lookup reports a miss as an empty optional, which becomes an exception below, so callers
  // go on only with a handle.
  if (const std::optional<Cell> cell = FindCell(window, name)) return *cell;
  throw std::out_of_range(std::string(WindowName(window)) + " has no cell " + std::string(name));
}

VisibleFlag ResolveFlag(Window window, std::string_view name) {
  if (const std::optional<VisibleFlag> flag = FindVisibleFlag(window, name)) return *flag;
  throw std::out_of_range(std::string(name) + " has no visible flag");
}

}  // namespace

std::string_view CellStore::GetText(Window window, std::string_view name) const {
  return Text(Resolve(window, name));
}

void CellStore::SetText(Window window, std::string_view name, std::string_view text) {
  WriteText(Resolve(window, name), text);
}

int CellStore::GetItemIndex(Window window, std::string_view name) const {
  return ItemIndex(Resolve(window, name));
}

void CellStore::SetItemIndex(Window window, std::string_view name, int index) {
  SelectItem(Resolve(window, name), index);
}

void CellStore::SetEnabled(Window window, std::string_view name, bool enabled) {
  Enable(Resolve(window, name), enabled);
}

bool CellStore::GetVisible(Window window, std::string_view name) const {
  return Visible(ResolveFlag(window, name));
}

void CellStore::SetVisible(Window window, std::string_view name, bool visible) {
  Show(ResolveFlag(window, name), visible);
}

}  // namespace lorvane
