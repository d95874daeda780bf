/*
 * Reads and writes numbers through the texts of a store's cells, parsing on each read and
 * formatting on each write. ParsedOnce puts a cache over these reads.
 */
#include "cell_values.h"

namespace lorvane {

std::string_view ReadText(const CellStore& cells, Cell cell) { return cells.GetText(cell); }

void WriteText(CellStore& cells, Cell cell, std::string_view text) { cells.SetText(cell, text); }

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

int ReadItemIndex(const CellStore& cells, Cell choice) { return cells.GetItemIndex(choice); }

void SelectItem(CellStore& cells, Cell choice, int index) { cells.SetItemIndex(choice, index); }

void CopyText(CellStore& cells, Cell from, Cell to) { WriteText(cells, to, ReadText(cells, from)); }

Quantity ParsedOnce::Whole(Cell cell) {
  // The flag is set only after the parse returns, so a parse that throws caches nothing and the
  // next call parses again.
  if (!whole_read_[cell.index()]) {
    whole_[cell.index()] = ReadQuantity(cells_, cell);
    whole_read_[cell.index()] = true;
  }
  return whole_[cell.index()];
}

Currency ParsedOnce::Money(Cell cell) {
  // Kept apart from the whole-number cache: a cell read both ways is parsed once for each.
  if (!money_read_[cell.index()]) {
    money_[cell.index()] = ReadMoney(cells_, cell);
    money_read_[cell.index()] = true;
  }
  return money_[cell.index()];
}

}  // namespace lorvane
