// Typed reads and writes of cells: a quantity or money value parsed from a
// cell's text at the moment it is needed, and written back as text at once.
#ifndef LORVANE_ENGINE_CELL_VALUES_H_
#define LORVANE_ENGINE_CELL_VALUES_H_

#include <array>
#include <bitset>
#include <string_view>

#include "cell_store.h"
#include "chain_cells.h"
#include "numbers.h"

namespace lorvane {

// A view of the cell's text, valid until the cell is next written.
std::string_view ReadText(const CellStore& cells, Cell cell);
void WriteText(CellStore& cells, Cell cell, std::string_view text);

// Raise the conversion errors of ParseQuantity and ParseMoney.
Quantity ReadQuantity(const CellStore& cells, Cell cell);
Currency ReadMoney(const CellStore& cells, Cell cell);

void WriteQuantity(CellStore& cells, Cell cell, Quantity value);
void WriteMoney(CellStore& cells, Cell cell, Currency value);

// The selected item of a choice box, and its selection, which sets its text.
int ReadItemIndex(const CellStore& cells, Cell choice);
void SelectItem(CellStore& cells, Cell choice, int index);

// Copies a cell's text unchanged into another cell.
void CopyText(CellStore& cells, Cell from, Cell to);

// The values of the cells that one operation reads, perhaps several times,
// and never writes: each is parsed the first time it is needed, so that it
// still fails, if it does, exactly where it is first needed, and is kept for
// the rest of the operation.
class ParsedOnce {
 public:
  explicit ParsedOnce(const CellStore& cells) : cells_(cells) {}
  ParsedOnce(const ParsedOnce&) = delete;
  ParsedOnce& operator=(const ParsedOnce&) = delete;

  // Raise the conversion errors of ReadQuantity and ReadMoney.
  Quantity Whole(Cell cell);
  Currency Money(Cell cell);

 private:
  const CellStore& cells_;
  std::bitset<kCellCount> whole_read_;
  std::bitset<kCellCount> money_read_;
  std::array<Quantity, kCellCount> whole_{};
  std::array<Currency, kCellCount> money_{};
};

}  // namespace lorvane

#endif  // LORVANE_ENGINE_CELL_VALUES_H_
