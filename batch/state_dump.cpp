/*
 * Builds the dump from the inside out: each helper walks one list of cells, flags or controls and
 * returns a finished JSON object as text, which DumpState nests under its own key. The stores are
 * only read, and entries are added in the order of those lists.
 */
#include "state_dump.h"

#include <string_view>

#include "cell_catalog.h"
#include "json.h"
#include "vehicle_placement.h"

namespace lorvane::batch {

namespace {

std::string CellTexts(const MemoryCellStore& cells, Window window) {
  JsonObject object;
  for (Cell cell : CellsOf(window)) object.Add(cell.name(), JsonString(cells.GetText(cell)));
  return object.Close();
}

std::string ItemIndexes(const MemoryCellStore& cells) {
  JsonObject object;
  // The index goes in as a bare number, whereas cell texts pass through JsonString first.
  for (Cell box : ChoiceBoxes()) object.Add(box.name(), std::to_string(cells.GetItemIndex(box)));
  return object.Close();
}

std::string EnabledFlags(const MemoryCellStore& cells) {
  JsonObject object;
  for (Cell cell : CellsOf(Window::Dati)) object.Add(cell.name(), JsonBool(cells.GetEnabled(cell)));
  return object.Close();
}

std::string VisibleFlags(const MemoryCellStore& cells) {
  JsonObject object;
  for (VisibleFlag flag : kVisibleFlags)
    object.Add(FlagName(flag), JsonBool(cells.GetVisible(flag)));
  return object.Close();
}

std::string Positions(const PositionStore& positions) {
  JsonObject object;
  // One index serves both the position store and kMovingControls, so the two must keep the
  // controls in the same order.
  for (std::size_t control = 0; control < kMovingControls.size(); ++control) {
    const auto [left, top] = positions.Position(control);
    // A control at left 72 and top 255 gives [72,255].
    std::string pair = "[";  // appended piecewise: GCC 12 warns falsely on "[" + string
    pair += std::to_string(left) + "," + std::to_string(top) + "]";
    object.Add(kMovingControls[control], pair);
  }
  return object.Close();
}

}  // namespace

std::string DumpState(const MemoryCellStore& cells, const PositionStore& positions) {
  return JsonObject()
      .Add("MenuGEN", CellTexts(cells, Window::MenuGEN))
      .Add("Dati", CellTexts(cells, Window::Dati))
      .Add("items", ItemIndexes(cells))
      .Add("enabled", EnabledFlags(cells))
      .Add("visible", VisibleFlags(cells))
      .Add("positions", Positions(positions))
      .Close();
}

}  // namespace lorvane::batch
