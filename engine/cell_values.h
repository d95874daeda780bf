// Typed reads and writes of cells: a quantity or money value parsed from a
// cell's text at the moment it is needed, and written back as text at once.
#ifndef LORVANE_ENGINE_CELL_VALUES_H_
#define LORVANE_ENGINE_CELL_VALUES_H_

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

}  // namespace lorvane

#endif  // LORVANE_ENGINE_CELL_VALUES_H_
