// A test helper: two in-memory stores hold the same state, cell by cell.
#ifndef LORVANE_TESTS_ENGINE_EXPECT_SAME_CELLS_H_
#define LORVANE_TESTS_ENGINE_EXPECT_SAME_CELLS_H_

#include <gtest/gtest.h>

#include <string>

#include "memory_cell_store.h"

namespace lorvane {

// Records a failure for every text, enabled flag, selected item and visible
// flag in which `actual` differs from `expected`.
inline void ExpectSameCells(const MemoryCellStore& actual, const MemoryCellStore& expected) {
  for (std::size_t i = 0; i < kCellCount; ++i) {
    const Cell cell = Cell::At(i);
    SCOPED_TRACE(std::string(cell.name()));
    EXPECT_EQ(actual.GetText(cell), expected.GetText(cell));
    EXPECT_EQ(actual.GetEnabled(cell), expected.GetEnabled(cell));
    if (cell.is_choice_box()) {
      EXPECT_EQ(actual.GetItemIndex(cell), expected.GetItemIndex(cell));
    }
  }
  for (VisibleFlag flag : kVisibleFlags) {
    EXPECT_EQ(actual.GetVisible(flag), expected.GetVisible(flag));
  }
}

}  // namespace lorvane

#endif  // LORVANE_TESTS_ENGINE_EXPECT_SAME_CELLS_H_
