/*
 * Gives typed access to a CellStore: each call splits a Cell into window and name for the store,
 * and numbers pass through the parsers and formatters on the way. Nothing is cached here, so every
 * read asks the store again.
 */
#include "cell_values.h"

namespace lorvane {

std::string ReadText(const CellStore& cells, Cell cell) {
  return cells.GetText(cell.window, cell.name);
}

void WriteText(CellStore& cells, Cell cell, const std::string& text) {
  cells.SetText(cell.window, cell.name, text);
}

Quantity ReadQuantity(const CellStore& cells, Cell cell) {
  return ParseQuantity(ReadText(cells, cell));
}

Currency ReadMoney(const CellStore& cells, Cell cell) { return ParseMoney(ReadText(cells, cell)); }

void WriteQuantity(CellStore& cells, Cell cell, Quantity value) {
  WriteText(cells, cell, FormatQuantity(value));
}

void WriteMoney(CellStore& cells, Cell cell, Currency value) {
  WriteText(cells, cell, FormatMoney(value));
}

int ReadItemIndex(const CellStore& cells, Cell choice) {
  return cells.GetItemIndex(choice.window, choice.name);
}

void SelectItem(CellStore& cells, Cell choice, int index) {
  cells.SetItemIndex(choice.window, choice.name, index);
}

// Copies text without parsing it, so a placeholder such as "####" passes without a conversion
// error.
void CopyText(CellStore& cells, Cell from, Cell to) { WriteText(cells, to, ReadText(cells, from)); }

}  // namespace lorvane
