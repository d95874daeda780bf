#include "cell_values.h"

namespace lorvane {

Quantity ReadQuantity(const CellStore& cells, Window window, std::string_view name) {
  return ParseQuantity(cells.GetText(window, name));
}

Currency ReadMoney(const CellStore& cells, Window window, std::string_view name) {
  return ParseMoney(cells.GetText(window, name));
}

void WriteQuantity(CellStore& cells, Window window, std::string_view name, Quantity value) {
  cells.SetText(window, name, FormatQuantity(value));
}

void WriteMoney(CellStore& cells, Window window, std::string_view name, Currency value) {
  cells.SetText(window, name, FormatMoney(value));
}

void CopyText(CellStore& cells, Window from_window, std::string_view from, Window to_window,
              std::string_view to) {
  cells.SetText(to_window, to, cells.GetText(from_window, from));
}

}  // namespace lorvane
