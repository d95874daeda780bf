/*
 * Derives its tables from kCatalog at compile time and answers lookups by window and name from
 * them. Cells are handles in catalogue order, so the results of CellsOf and ChoiceBoxes follow
 * that order too.
 */
#include "cell_catalog.h"

#include <algorithm>

namespace lorvane {

namespace {

constexpr std::array<Cell, kCellCount> AllCells() {
  std::array<Cell, kCellCount> cells;
  for (std::size_t i = 0; i < kCellCount; ++i) cells[i] = Cell::At(i);
  return cells;
}

constexpr std::array<Cell, kCellCount> kAllCells = AllCells();

// Counted first because the array of choice boxes needs its size at compile time.
constexpr std::size_t kChoiceBoxCount =
    static_cast<std::size_t>(std::ranges::count_if(kAllCells, &Cell::is_choice_box));

constexpr std::array<Cell, kChoiceBoxCount> ChoiceBoxCells() {
  std::array<Cell, kChoiceBoxCount> boxes;
  std::ranges::copy_if(kAllCells, boxes.begin(), &Cell::is_choice_box);
  return boxes;
}

constexpr std::array<Cell, kChoiceBoxCount> kChoiceBoxes = ChoiceBoxCells();
static_assert(kChoiceBoxCount == 5);

}  // namespace

std::string_view WindowName(Window window) {
  return window == Window::MenuGEN ? "MenuGEN" : "Dati";
}

// Both window and name must match, since names such as Pos_Ma occur in both windows.
std::optional<Cell> FindCell(Window window, std::string_view name) {
  const auto found = std::ranges::find_if(
      kAllCells, [&](Cell cell) { return cell.window() == window && cell.name() == name; });
  if (found == kAllCells.end()) return std::nullopt;
  return *found;
}

// Relies on the catalogue listing all main-window cells first: indexes 0 to 69 are MenuGEN, 70 to
// 110 Dati.
std::span<const Cell> CellsOf(Window window) {
  const std::span<const Cell> all = kAllCells;
  return window == Window::MenuGEN ? all.first(kMainWindowCellCount)
                                   : all.subspan(kMainWindowCellCount);
}

std::span<const Cell> ChoiceBoxes() { return kChoiceBoxes; }

std::string_view FlagName(VisibleFlag flag) {
  return flag == VisibleFlag::kConfirmButton ? kConferma : kSuggerimentoImg;
}

// Both flags belong to the scenario window, so the same name asked for on MenuGEN finds nothing.
std::optional<VisibleFlag> FindVisibleFlag(Window window, std::string_view name) {
  if (window != Window::Dati) return std::nullopt;
  for (VisibleFlag flag : kVisibleFlags) {
    if (FlagName(flag) == name) return flag;
  }
  return std::nullopt;
}

}  // namespace lorvane
