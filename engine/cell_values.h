// Typed reads and writes of cells: a quantity or money value parsed from a
// cell's text at the moment it is needed, and written back as text at once.
#ifndef LORVANE_ENGINE_CELL_VALUES_H_
#define LORVANE_ENGINE_CELL_VALUES_H_

#include <string_view>

#include "cell_store.h"
#include "numbers.h"

namespace lorvane {

// Raise the conversion errors of ParseQuantity and ParseMoney.
Quantity ReadQuantity(const CellStore& cells, Window window, std::string_view name);
Currency ReadMoney(const CellStore& cells, Window window, std::string_view name);

void WriteQuantity(CellStore& cells, Window window, std::string_view name, Quantity value);
void WriteMoney(CellStore& cells, Window window, std::string_view name, Currency value);

// Copies a cell's text unchanged into another cell.
void CopyText(CellStore& cells, Window from_window, std::string_view from, Window to_window,
              std::string_view to);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_CELL_VALUES_H_
